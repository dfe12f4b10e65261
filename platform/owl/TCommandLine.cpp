#include "platform/owl/TCommandLine.h"

#include "platform/owl/QtTranslations.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

TCommandLine::TCommandLine(std::string description, std::string version, std::string fileName,
                           std::string fileDescription)
    : Description(std::move(description)), Version(std::move(version)), FileName(std::move(fileName)),
      FileDescription(std::move(fileDescription)) {}

bool TCommandLine::Parse(int argc, char** argv) {
    // Help and version need no display: a bare core application gives the parser Qt's texts.
    int count = argc;
    std::unique_ptr<QCoreApplication> own;
    if (!QCoreApplication::instance())
        own = std::make_unique<QCoreApplication>(count, argv);
    LoadQtTranslations();

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // The texts are translated here, once the application object holds the translators.
    const auto texte = [](const std::string& source) {
        return QCoreApplication::translate("LigneCommande", source.c_str());
    };
    parser.setApplicationDescription(texte(Description));
    // Qt's own help and version options have English descriptions, and a help about Qt's options
    // that the program does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QCoreApplication::translate("LigneCommande", "Affiche cette aide."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("LigneCommande", "Affiche la version du programme."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(texte(FileName), texte(FileDescription), QStringLiteral("[%1]").arg(texte(FileName)));

    const QString program = QStringLiteral("voltige");
    const auto usage = [&] {
        // The parser names the program after the application object's own first argument; the
        // usage line gives the installed name.
        QString text = parser.helpText();
        const QString shown = QCoreApplication::arguments().value(0);
        if (!shown.isEmpty())
            text.replace(shown, program);
        if (!Epilogue.empty())
            text += QStringLiteral("\n") + texte(Epilogue);
        return text.toLocal8Bit();
    };
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(program), parser.errorText().toLocal8Bit().constData(),
                     usage().constData());
        Exit = 1;
        return false;
    }
    if (parser.isSet(help)) {
        std::fputs(usage().constData(), stdout);
        Exit = 0;
        return false;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(program), Version.c_str());
        Exit = 0;
        return false;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(program),
                     QCoreApplication::translate("LigneCommande", "un seul fichier à la fois").toLocal8Bit().constData(),
                     usage().constData());
        Exit = 1;
        return false;
    }
    // The path as the bytes given: a name that is not text in the locale's encoding (a file of an
    // 8-bit system) would not survive a round trip through a QString.
    FilePath.clear();
    if (!files.isEmpty()) {
        bool apresTirets = false;
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            if (!apresTirets && argument == "--") {
                apresTirets = true;
                continue;
            }
            if (apresTirets || argument.size() < 2 || argument[0] != '-')
                FilePath = argument;
        }
    }
    std::fflush(stdout);
    return true;
}
