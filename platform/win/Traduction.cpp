#include "platform/win/Traduction.h"

#include <QCoreApplication>

std::string Traduit(const char* contexte, const char* source) {
    return QCoreApplication::translate(contexte, source).toStdString();
}
