/*
 * Loads Qt's French texts once per application object, using a named child translator as the mark
 * that they are already there.
 */
#include "platform/owl/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool LoadQtTranslations() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    // The translator belongs to the application object, and goes with it.
    if (app->findChild<QTranslator*>(QStringLiteral("qtbase_fr")))
        return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(QStringLiteral("qtbase_fr"));
    if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Deletion also removes the named child, so a later call tries to load again instead of
        // finding it and answering true.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
