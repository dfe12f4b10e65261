/*
 * Holds the interface language, "fr" or "en", with the translator for it, and works out which
 * language a start takes. LangueDeDemarrage tries the asked, the kept and then the system's
 * language. ChoisitLangueInterface sets a language, reloads the translator under the mutex it
 * shares with TraduitSansApplication, then refreshes the translators of the application object.
 * Asked, chosen and kept names pass through LangueConnue, which reduces them to one of the two
 * codes or to nothing.
 */
#include "platform/owl/Langue.h"

#include "platform/owl/QtTranslations.h"
#include "platform/owl/UserSettings.h"

#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <mutex>

namespace {

const QString CleLangue = QStringLiteral("Options/Langue");

// Built on the first call, so it is ready even for code that runs during static initialisation.
std::string& Langue() {
    static std::string langue = "fr";
    return langue;
}

std::mutex GardeTraducteur;

// The program's translation of the chosen language, read once chosen.
std::unique_ptr<QTranslator>& Traducteur() {
    static std::unique_ptr<QTranslator> traducteur;
    return traducteur;
}

} // namespace

const std::string& LangueInterface() {
    return Langue();
}

void ChoisitLangueInterface(const std::string& langue) {
    const std::string connue = LangueConnue(langue);
    // An unknown name falls back to French: "de" gives "fr", while " EN " gives "en".
    Langue() = connue.empty() ? "fr" : connue;
    {
        const std::lock_guard<std::mutex> verrou(GardeTraducteur);
        // Dropped before the load: if that fails, no translator is left and TraduitSansApplication
        // answers the source text.
        Traducteur().reset();
        if (Langue() != "fr") {
            auto traducteur = std::make_unique<QTranslator>();
            if (traducteur->load(QStringLiteral("voltige_") + QString::fromStdString(Langue()),
                                 QStringLiteral(":/i18n")))
                Traducteur() = std::move(traducteur);
        }
    }
    // Comes after the language is set, because it reads LangueInterface() to choose its files.
    LoadQtTranslations();
}

std::string TraduitSansApplication(const char* contexte, const char* source) {
    const std::lock_guard<std::mutex> verrou(GardeTraducteur);
    const QString texte = Traducteur() ? Traducteur()->translate(contexte, source) : QString();
    return texte.isEmpty() ? std::string(source) : texte.toStdString();
}

std::string LangueConnue(const std::string& nom) {
    const QString code = QString::fromStdString(nom).trimmed().toLower();
    if (code == QLatin1String("fr"))
        return "fr";
    if (code == QLatin1String("en"))
        return "en";
    return {};
}

std::string LangueSysteme(const std::vector<std::string>& preferees) {
    if (preferees.empty())
        return "fr";
    const QString premiere = QString::fromStdString(preferees.front());
    if (premiere.isEmpty() || premiere == QLatin1String("C") || premiere.startsWith(QLatin1String("POSIX")))
        return "fr";
    // Only the first preference counts: "fr-CA" gives "fr", "de-DE" gives "en". A name QLocale
    // cannot parse becomes the C locale, hence French.
    const QLocale locale(premiere);
    return locale.language() == QLocale::French || locale.language() == QLocale::C ? "fr" : "en";
}

std::string LangueSysteme() {
    const QLocale systeme = QLocale::system();
    // Qt answers "en-US" among the preferred languages of the C locale, which names no language.
    if (systeme.language() == QLocale::C || systeme.name() == QLatin1String("C"))
        return "fr";
    std::vector<std::string> preferees;
    for (const QString& langue : systeme.uiLanguages())
        preferees.push_back(langue.toStdString());
    return LangueSysteme(preferees);
}

std::string LangueGardee() {
    return LangueConnue(UserSettings()->value(CleLangue).toString().toStdString());
}

// A non-empty unknown name changes nothing: the earlier choice is neither replaced nor removed.
void GardeLangue(const std::string& langue) {
    const std::string connue = LangueConnue(langue);
    if (!connue.empty())
        UserSettings()->setValue(CleLangue, QString::fromStdString(connue));
    else if (langue.empty())
        UserSettings()->remove(CleLangue);
}

std::string LangueDeDemarrage(const std::string& demandee) {
    if (const std::string langue = LangueConnue(demandee); !langue.empty())
        return langue;
    if (const std::string langue = LangueGardee(); !langue.empty())
        return langue;
    return LangueSysteme();
}
