#include "files/FichierTexte.h"

#include "files/Encodage.h"
#include "files/LigneElt.h"
#include "files/TTypeElt.h"
#include "platform/win/Strings.h"

TPertesOuverture PertesOuverture;

namespace {

bool EstLigneMusique(std::string_view ligne) {
    const auto debut = ligne.find_first_not_of(" \t");
    return debut != std::string_view::npos && ligne.substr(debut).starts_with("MUSIQUE") &&
           (ligne.size() == debut + 7 || ligne[debut + 7] == ' ' || ligne[debut + 7] == '\t');
}

// Calls lit with each line, its number, and whether it fits in a block.
void ParcourtLignes(std::string_view octets, std::size_t taille,
                    const std::function<void(const std::string&, int, bool)>& lit) {
    std::size_t pos = 0;
    int numero = 0;
    std::string ligne;
    while (pos < octets.size()) {
        ++numero;
        const std::size_t lf = octets.find('\n', pos);
        const std::size_t fin = lf == std::string_view::npos ? octets.size() : lf;
        const std::string_view brute = octets.substr(pos, fin - pos);
        pos = fin + 1;
        // A block holds a line and its line feed; the music path alone has no length limit.
        const bool tient = brute.size() < taille || EstLigneMusique(brute);
        ligne.assign(tient ? brute : std::string_view());
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        lit(ligne, numero, tient);
    }
}

} // namespace

void TBilanLecture::Ignore(int numero) {
    if (NbIgnorees++ == 0)
        PremiereIgnoree = numero;
}

void TBilanLecture::Corrige(int numero) {
    if (NbCorrigees++ == 0)
        PremiereCorrigee = numero;
}

void LitLignes(std::string_view octets, std::size_t taille, const std::function<TLigneLue(const char*)>& lit,
               TBilanLecture& bilan) {
    ParcourtLignes(octets, taille, [&](const std::string& ligne, int numero, bool tient) {
        if (!tient) {
            bilan.Ignore(numero);
            return;
        }
        if (ligne.empty())
            return;
        const TLigneLue lue = lit(ligne.c_str());
        if (lue == TLigneLue::Ignoree)
            bilan.Ignore(numero);
        else if (lue == TLigneLue::Corrigee)
            bilan.Corrige(numero);
    });
}

void LitLignes(std::string_view octets, std::size_t taille, const std::function<bool(const char*)>& lit,
               TBilanLecture& bilan) {
    LitLignes(
        octets, taille,
        [&lit](const char* ligne) { return lit(ligne) ? TLigneLue::Lue : TLigneLue::Ignoree; }, bilan);
}

std::string MessageLignesIgnorees(const TBilanLecture& bilan) {
    if (bilan.NbIgnorees == 0 && bilan.NbCorrigees == 0)
        return {};
    if (bilan.NbCorrigees == 0)
        return FormatString("Lecture : ligne %d illisible, %d ligne(s) ignorée(s)", bilan.PremiereIgnoree,
                            bilan.NbIgnorees);
    if (bilan.NbIgnorees == 0)
        return FormatString("Lecture : ligne %d corrigée, %d ligne(s) corrigée(s)", bilan.PremiereCorrigee,
                            bilan.NbCorrigees);
    return FormatString("Lecture : ligne %d illisible, %d ligne(s) ignorée(s), %d ligne(s) corrigée(s)",
                        bilan.PremiereIgnoree, bilan.NbIgnorees, bilan.NbCorrigees);
}

bool ContientLigneConnue(std::string_view octets) {
    bool connue = false;
    ParcourtLignes(octets, octets.size() + 1, [&connue](const std::string& ligne, int, bool) {
        if (connue)
            return;
        const std::vector<std::string_view> mots = Mots(ligne);
        connue = !mots.empty() && (mots[0] == "TEAM" || mots[0] == "MUSIQUE" ||
                                   TrouveType(std::string(mots[0]).c_str()) != nullptr);
    });
    return connue;
}

std::string MessagePasUneRoutine(const std::string& chemin) {
    return FormatString("'%s' n'est pas une routine : aucune de ses lignes n'est une ligne de routine",
                        VersUtf8(chemin).c_str());
}
