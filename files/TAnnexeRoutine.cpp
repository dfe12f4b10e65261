/*
 * Holds the sidecar as one JSON object, Racine: sections are copied out of it and merged into it,
 * and it goes to disk whole. Reading replaces Racine before the subscribers are called, so they
 * find the new sections. A damaged file leaves Racine empty and its path remembered, so that the
 * next write to that path can move it aside first.
 */
#include "files/TAnnexeRoutine.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

#include "platform/win/Fichiers.h"
#include "platform/win/Strings.h"

TAnnexeRoutine AnnexeRoutine;

namespace {

const QString CleFormat = QStringLiteral("format");

bool Existe(const std::string& chemin) {
    struct stat etat;
    return ::stat(chemin.c_str(), &etat) == 0;
}

} // namespace

std::string TAnnexeRoutine::Chemin(const std::string& cheminRoutine) {
    return cheminRoutine + ".voltige";
}

void TAnnexeRoutine::Vide() {
    Racine = {};
    EtatLu = TEtat::Absente;
    CheminEndommage.clear();
    Previent();
}

namespace {

// The sidecar's object in octets; false for bytes that hold none.
bool Objet(const std::string& octets, QJsonObject& objet) {
    QJsonParseError erreur;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(octets.data(), static_cast<qsizetype>(octets.size())), &erreur);
    // On a failed parse the document's object is empty and this value undefined, so looking it up
    // before the error test does no harm.
    const QJsonValue format = document.object().value(CleFormat);
    // A format this version does not know yet is read for what it knows, and kept whole.
    if (erreur.error != QJsonParseError::NoError || !document.isObject() || !format.isDouble() || format.toDouble() < 1)
        return false;
    objet = document.object();
    return true;
}

} // namespace

TAnnexeRoutine::TEtat TAnnexeRoutine::Lit(const std::string& cheminRoutine) {
    // Objet leaves its target alone on failure, so emptying Racine here is what makes a damaged
    // sidecar read as empty.
    Racine = {};
    CheminEndommage.clear();
    const std::string chemin = Chemin(cheminRoutine);
    std::string octets;
    if (!LitFichier(chemin, octets))
        EtatLu = Existe(chemin) ? TEtat::Endommagee : TEtat::Absente;
    else
        EtatLu = Objet(octets, Racine) ? TEtat::Lue : TEtat::Endommagee;
    if (EtatLu == TEtat::Endommagee)
        CheminEndommage = chemin;
    Previent();
    return EtatLu;
}

bool TAnnexeRoutine::Reprend(const std::string& octets) {
    // Parsed into a local first, so that refused bytes leave Racine as it was.
    QJsonObject racine;
    if (!Objet(octets, racine))
        return false;
    Racine = racine;
    Previent();
    return true;
}

std::string TAnnexeRoutine::Octets() const {
    QJsonObject racine = Racine;
    // The format is only ever raised: a missing one becomes 1, while a 3 read from disk is written
    // back as 3.
    if (!racine.value(CleFormat).isDouble() || racine.value(CleFormat).toDouble() < Format)
        racine.insert(CleFormat, Format);
    return QJsonDocument(racine).toJson(QJsonDocument::Indented).toStdString();
}

std::string TAnnexeRoutine::Texte() const {
    for (auto i = Racine.begin(); i != Racine.end(); ++i)
        if (i.key() != CleFormat)
            return Octets();
    return {};
}

bool TAnnexeRoutine::Ecrit(const std::string& cheminRoutine) {
    const std::string chemin = Chemin(cheminRoutine);
    // An existing file is written over even when no section is left, or its old sections would
    // come back at the next reading.
    if (Texte().empty() && !Existe(chemin))
        return true;
    if (!CheminEndommage.empty() && CheminEndommage == chemin) {
        // A failed rename ends the save here, before the damaged file could be overwritten.
        if (std::rename(chemin.c_str(), (chemin + ".endommage").c_str()) != 0)
            return false;
        // Forgotten once moved, or the next save would put the new sidecar aside too.
        CheminEndommage.clear();
    }
    const std::string octets = Octets();
    return EcritFichierSur(chemin, [&octets](int fichier) { EcritTexte(fichier, octets); });
}

QJsonObject TAnnexeRoutine::Section(const QString& nom) const {
    return Racine.value(nom).toObject();
}

void TAnnexeRoutine::EcritSection(const QString& nom, const QJsonObject& valeurs) {
    // Merges key by key: {a:1, b:2} given {b:3} becomes {a:1, b:3}. Subscribers are not told.
    QJsonObject section = Racine.value(nom).toObject();
    for (auto i = valeurs.begin(); i != valeurs.end(); ++i)
        section.insert(i.key(), i.value());
    Racine.insert(nom, section);
}

int TAnnexeRoutine::Abonne(std::function<void()> relue) {
    Abonnes.emplace_back(ProchainId, std::move(relue));
    return ProchainId++;
}

void TAnnexeRoutine::Desabonne(int id) {
    std::erase_if(Abonnes, [id](const auto& a) { return a.first == id; });
}

void TAnnexeRoutine::Previent() {
    // A subscriber may subscribe or leave while told: the list is walked on a copy.
    const auto abonnes = Abonnes;
    // Since the copy is walked, a subscriber removed during the round is still called in it, and
    // one added waits for the next.
    for (const auto& [id, relue] : abonnes)
        relue();
}

std::string TAnnexeRoutine::MessageEndommagee(const std::string& cheminRoutine) {
    const std::string nom = std::filesystem::path(Chemin(cheminRoutine)).filename().string();
    return FormatString("Fichier annexe '%s' illisible : tempo, appels et chronologie ignorés", nom.c_str());
}
