#include "files/FichierTexte.h"

#include "platform/win/Strings.h"

namespace {

bool EstLigneMusique(std::string_view ligne) {
    const auto debut = ligne.find_first_not_of(" \t");
    return debut != std::string_view::npos && ligne.substr(debut).starts_with("MUSIQUE") &&
           (ligne.size() == debut + 7 || ligne[debut + 7] == ' ' || ligne[debut + 7] == '\t');
}

} // namespace

void TBilanLecture::Ignore(int numero) {
    if (NbIgnorees++ == 0)
        PremiereIgnoree = numero;
}

void LitLignes(std::string_view octets, std::size_t taille, const std::function<bool(const char*)>& lit,
               TBilanLecture& bilan) {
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
        if (brute.size() >= taille && !EstLigneMusique(brute)) {
            bilan.Ignore(numero);
            continue;
        }
        ligne.assign(brute);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (!ligne.empty() && !lit(ligne.c_str()))
            bilan.Ignore(numero);
    }
}

std::string MessageLignesIgnorees(const TBilanLecture& bilan) {
    if (bilan.NbIgnorees == 0)
        return {};
    return FormatString("Lecture : ligne %d illisible, %d ligne(s) ignorée(s)", bilan.PremiereIgnoree,
                        bilan.NbIgnorees);
}
