/*
 * Installs a process-wide Qt message handler that writes critical and fatal texts to stderr,
 * without category or location.
 */
#include "app/TaireQt.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

void Filtre(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

void TaireQt() {
    qInstallMessageHandler(Filtre);
}
