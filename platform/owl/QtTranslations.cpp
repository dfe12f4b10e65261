#include "platform/owl/QtTranslations.h"

#include "platform/owl/Langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The translator named nom_<language>, installed once; those of another language are removed.
bool Installe(QCoreApplication& app, const QString& nom, const QString& dossier) {
    const QString langue = QString::fromStdString(LangueInterface());
    const QString fichier = nom + QLatin1Char('_') + langue;
    for (QTranslator* t : app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        if (t->objectName() == fichier)
            return true;
        if (t->objectName().startsWith(nom + QLatin1Char('_')))
            delete t;
    }
    // The translator belongs to the application object, and goes with it.
    auto* translator = new QTranslator(&app);
    translator->setObjectName(fichier);
    if (!translator->load(fichier, dossier)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

bool LoadQtTranslations() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    const bool qt = Installe(*app, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // French is the language the texts are written in: it has no translation of its own.
    if (LangueInterface() == "fr") {
        for (QTranslator* t : app->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            if (t->objectName().startsWith(QLatin1String("voltige_")))
                delete t;
    } else {
        Installe(*app, QStringLiteral("voltige"), QStringLiteral(":/i18n"));
    }
    return qt;
}
