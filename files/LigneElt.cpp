#include "files/LigneElt.h"

#include <charconv>
#include <cmath>

namespace {

bool EstBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n';
}

std::string_view SansPlus(std::string_view mot) {
    if (mot.size() > 1 && mot[0] == '+' && mot[1] != '-')
        mot.remove_prefix(1);
    return mot;
}

// Beyond this an end point could not be truncated to an integer.
constexpr float CoordonneeMax = 1e9f;

} // namespace

std::vector<std::string_view> Mots(std::string_view ligne) {
    std::vector<std::string_view> mots;
    std::size_t i = 0;
    while (i < ligne.size()) {
        while (i < ligne.size() && EstBlanc(ligne[i]))
            ++i;
        const std::size_t debut = i;
        while (i < ligne.size() && !EstBlanc(ligne[i]))
            ++i;
        if (i > debut)
            mots.push_back(ligne.substr(debut, i - debut));
    }
    return mots;
}

bool LitEntier(std::string_view mot, int& n) {
    mot = SansPlus(mot);
    const char* fin = mot.data() + mot.size();
    const auto [p, erreur] = std::from_chars(mot.data(), fin, n);
    return erreur == std::errc() && p == fin;
}

bool LitReel(std::string_view mot, float& f) {
    mot = SansPlus(mot);
    const char* fin = mot.data() + mot.size();
    const auto [p, erreur] = std::from_chars(mot.data(), fin, f);
    return erreur == std::errc() && p == fin && std::isfinite(f);
}

bool LitLigneElt(const std::vector<std::string_view>& mots, const TTypeElt& type, TLigneElt& l) {
    std::size_t i = 1;
    auto entier = [&](int& n) { return i < mots.size() && LitEntier(mots[i++], n); };
    auto reel = [&](float& f) { return i < mots.size() && LitReel(mots[i++], f); };
    if (!entier(l.CV) || !entier(l.Num) || !entier(l.Contrainte) || !entier(l.Feuille) || !reel(l.T) ||
        !reel(l.X) || !reel(l.Y) || !reel(l.V))
        return false;
    if (std::fabs(l.X) >= CoordonneeMax || std::fabs(l.Y) >= CoordonneeMax)
        return false;
    int nbReels = 0;
    int nbEntiers = 0;
    for (const char* c = type.Champs; *c; ++c) {
        if (*c == 'f' && !reel(l.Reels[nbReels++]))
            return false;
        if (*c == 'd' && !entier(l.Entiers[nbEntiers++]))
            return false;
        if (*c == 's') {
            if (i >= mots.size())
                return false;
            l.Mot = mots[i++];
        }
    }
    l.CVPere = -1;
    l.IndexPere = -1;
    if (!type.LitSynchro || i == mots.size())
        return true;
    return entier(l.CVPere) && entier(l.IndexPere);
}
