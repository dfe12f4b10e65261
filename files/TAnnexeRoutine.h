#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// The routine's sidecar file, "<routine>.voltige" beside it (Exemple.rou.voltige): what the routine
// text cannot hold (the music's tempo, the timeline's view, ...), as a JSON object of sections, one
// per feature, with a "format" number. The routine file itself stays as it always was.
//
// A feature keeps its own section: it reads it with Section() when told the sidecar was read (Abonne)
// and writes it with EcritSection() whenever its state changes; the sidecar goes to disk with the
// routine's save. Sections and keys this version does not know are kept as they were read.
class TAnnexeRoutine {
public:
    static constexpr int Format = 1;

    enum class TEtat { Absente, Lue, Endommagee };

    // The sidecar's path for the routine file cheminRoutine.
    static std::string Chemin(const std::string& cheminRoutine);

    // Empties it: a routine without sidecar.
    void Vide();
    // Replaces it with the sidecar of cheminRoutine; a missing one is empty, a damaged one too (and
    // left on disk until the next save puts it aside). Tells the subscribers.
    TEtat Lit(const std::string& cheminRoutine);
    // Writes it beside cheminRoutine through the same atomic save as the routine; false on failure.
    // Nothing is written for an empty sidecar where none exists. A damaged sidecar read from the same
    // place is kept as "<sidecar>.endommage" first.
    bool Ecrit(const std::string& cheminRoutine);

    // The sidecar's bytes as Ecrit writes them; empty for a sidecar without sections.
    std::string Texte() const;
    // The name it takes among the files of a recovery copy, and the sections of such a copy taken
    // over those read (a damaged sidecar read stays to be put aside at the next save); false, and
    // nothing changed, for bytes that hold no sidecar. Tells the subscribers.
    static constexpr const char* NomDansCopie = "annexe.voltige";
    bool Reprend(const std::string& octets);

    // The section nom as last read or written; empty when absent.
    QJsonObject Section(const QString& nom) const;
    // Writes the keys of valeurs into the section nom; its other keys stay.
    void EcritSection(const QString& nom, const QJsonObject& valeurs);

    // Told after every Lit and Vide, so that each feature reads its section again; answers an id for
    // Desabonne.
    int Abonne(std::function<void()> relue);
    void Desabonne(int id);

    TEtat Etat() const { return EtatLu; }
    // What the user is told of a damaged sidecar, read for cheminRoutine (the status line's room: the
    // damaged file is kept as "<sidecar>.endommage" when the routine is saved).
    static std::string MessageEndommagee(const std::string& cheminRoutine);

private:
    void Previent();
    // The bytes of the object as it stands, with its format.
    std::string Octets() const;

    QJsonObject Racine;
    TEtat EtatLu = TEtat::Absente;
    std::string CheminEndommage;
    std::vector<std::pair<int, std::function<void()>>> Abonnes;
    int ProchainId = 1;
};

// The sidecar of the routine being edited.
extern TAnnexeRoutine AnnexeRoutine;
