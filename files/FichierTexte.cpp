/*
 * Cuts a file's bytes into numbered lines, passes them to a reader supplied by the caller, and
 * tallies in a TBilanLecture the lines ignored or corrected. The same line walker also serves to
 * tell whether a file holds any routine line at all. The rest turns the tallies and the lists of
 * lost figures into French messages.
 */
#include "files/FichierTexte.h"

#include <algorithm>

#include "files/Encodage.h"
#include "files/LigneElt.h"
#include "files/TTypeElt.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

TPertesOuverture PertesOuverture;
TPertesLecture* PertesEnCours = nullptr;

namespace {

bool EstLigneMusique(std::string_view ligne) {
    const auto debut = ligne.find_first_not_of(" \t");
    // MUSIQUE must be a whole word, so "MUSIQUES" gets no exemption from the length limit. The
    // size is compared first, which keeps the index debut + 7 within the line.
    return debut != std::string_view::npos && ligne.substr(debut).starts_with("MUSIQUE") &&
           (ligne.size() == debut + 7 || ligne[debut + 7] == ' ' || ligne[debut + 7] == '\t');
}

// Calls lit with each line, its number, and whether it fits in a block.
void ParcourtLignes(std::string_view octets, std::size_t taille,
                    const std::function<void(const std::string&, int, bool)>& lit) {
    std::size_t pos = 0;
    int numero = 0;
    std::string ligne;
    // A final line feed adds no empty line: "a\nb\n" gives two calls, and empty data gives none.
    while (pos < octets.size()) {
        ++numero;
        const std::size_t lf = octets.find('\n', pos);
        const std::size_t fin = lf == std::string_view::npos ? octets.size() : lf;
        const std::string_view brute = octets.substr(pos, fin - pos);
        // When the last line has no line feed, this goes past the end and stops the loop.
        pos = fin + 1;
        // A block holds a line and its line feed; the music path alone has no length limit.
        const bool tient = brute.size() < taille || EstLigneMusique(brute);
        // A line too long is passed on empty, with tient false, so that its number still reaches
        // lit. With taille at 256, 255 bytes fit, a carriage return included, since it is removed
        // only after the test. The string is reused for the next line: lit must copy what it wants
        // to keep.
        ligne.assign(tient ? brute : std::string_view());
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        lit(ligne, numero, tient);
    }
}

} // namespace

void TBilanLecture::Ignore(int numero) {
    // The count is tested before it grows, so only the first call sets the first number.
    if (NbIgnorees++ == 0)
        PremiereIgnoree = numero;
    Ignorees.push_back(numero);
}

void TBilanLecture::Corrige(int numero) {
    // Corrections keep a count and the first number only, while ignored lines keep every number
    // for MessagePertes.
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
        // A blank line is neither read nor tallied, but it has taken its number, so the numbers
        // reported match those of a text editor.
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
    // A yes-or-no reader can only report lines as read or ignored, never corrected. Borrowing lit
    // by reference holds because the call ends before this function returns.
    LitLignes(
        octets, taille,
        [&lit](const char* ligne) { return lit(ligne) ? TLigneLue::Lue : TLigneLue::Ignoree; }, bilan);
}

std::string MessageLignesIgnorees(const TBilanLecture& bilan) {
    // Each branch names only the tallies above zero, so a first line number is never shown without
    // having been set.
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

namespace {

constexpr std::size_t NbNumerosMontres = 20;

void AjouteUnique(std::vector<std::string>& noms, const std::string& nom) {
    // The search keeps the order of first appearance, and a figure named on several lines is
    // listed once.
    if (std::find(noms.begin(), noms.end(), nom) == noms.end())
        noms.push_back(nom);
}

std::string Liste(const std::vector<std::string>& noms) {
    std::string texte;
    for (const std::string& n : noms)
        texte += (texte.empty() ? "" : ", ") + n;
    return texte;
}

// "1 ligne ignorée : 71", "3 lignes ignorées : 4, 9, 71"; past twenty numbers, the rest is counted.
std::string LignesIgnorees(const std::vector<int>& lignes) {
    const std::size_t nb = lignes.size();
    std::string texte = FormatString(nb == 1 ? "%zu ligne ignorée : " : "%zu lignes ignorées : ", nb);
    for (std::size_t i = 0; i < nb && i < NbNumerosMontres; ++i)
        texte += FormatString(i == 0 ? "%d" : ", %d", lignes[i]);
    // With 23 lines, twenty numbers are shown, then " et 3 autres".
    if (nb > NbNumerosMontres)
        texte += FormatString(" et %zu autres", nb - NbNumerosMontres);
    return texte;
}

std::string Figures(const std::vector<std::string>& noms, const char* un, const char* plusieurs) {
    // un and plusieurs must each hold exactly one %zu, as the count is passed to whichever is
    // chosen.
    return FormatString(noms.size() == 1 ? un : plusieurs, noms.size()) + " : " + Liste(noms);
}

} // namespace

void TPertesLecture::Introuvable(const std::string& nom) {
    AjouteUnique(Introuvables, nom);
}

void TPertesLecture::Refusee(const std::string& nom) {
    AjouteUnique(Refusees, nom);
}

bool TPertesLecture::Vide() const {
    // These are the four lists that MessagePertes reads; a new kind of loss has to be added in
    // both places, or it would go unreported.
    return Lignes.empty() && Introuvables.empty() && Refusees.empty() && FiguresAbimees.empty();
}

std::string MessagePertes(const TPertesLecture& pertes) {
    std::vector<std::string> parties;
    if (!pertes.Introuvables.empty())
        parties.push_back(Figures(pertes.Introuvables, "%zu figure introuvable", "%zu figures introuvables"));
    if (!pertes.Refusees.empty())
        parties.push_back(Figures(pertes.Refusees, "%zu figure refusée", "%zu figures refusées"));
    if (!pertes.Lignes.empty())
        parties.push_back(LignesIgnorees(pertes.Lignes));
    // Each damaged figure gets its own part, such as "dans rond, 1 ligne ignorée : 71", since its
    // line numbers refer to the figure's file and not to the routine's.
    for (const auto& [nom, bilan] : pertes.FiguresAbimees)
        parties.push_back("dans " + nom + ", " + LignesIgnorees(bilan.Ignorees));
    std::string texte;
    for (const std::string& p : parties)
        texte += (texte.empty() ? "" : " ; ") + p;
    return texte;
}

std::string MessageNonCharge(const std::string& chemin, const TPertesLecture& pertes) {
    const auto dossier = chemin.find_last_of('/');
    const std::string nom = dossier == std::string::npos ? chemin : chemin.substr(dossier + 1);
    // A translation must keep the single %s. The temporary strings behind both c_str() calls live
    // until the whole expression ends, so the pointers hold during the formatting.
    return FormatString(Traduit("Message", "Tout n'a pas pu être chargé de « %s » :\n").c_str(),
                        VersUtf8(nom).c_str()) +
           MessagePertes(pertes);
}

bool ContientLigneConnue(std::string_view octets) {
    bool connue = false;
    // A limit one above the total size makes every line fit, so none arrives empty for its length.
    ParcourtLignes(octets, octets.size() + 1, [&connue](const std::string& ligne, int, bool) {
        // The walker cannot be stopped early; once a line is known, the remaining ones are skipped
        // here.
        if (connue)
            return;
        const std::vector<std::string_view> mots = Mots(ligne);
        // The first word alone decides: a line whose remaining words are unreadable still counts.
        // The copy into a string gives TrouveType a null-terminated text, which a view does not
        // promise.
        connue = !mots.empty() && (mots[0] == "TEAM" || mots[0] == "MUSIQUE" ||
                                   TrouveType(std::string(mots[0]).c_str()) != nullptr);
    });
    return connue;
}

std::string MessagePasUneRoutine(const std::string& chemin) {
    // The whole path is shown here, where MessageNonCharge shows only the file's name.
    return FormatString(
        Traduit("Message", "'%s' n'est pas une routine : aucune de ses lignes n'est une ligne de routine")
            .c_str(),
        VersUtf8(chemin).c_str());
}
