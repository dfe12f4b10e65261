#include "files/LigneElt.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "elements/Elt.h"
#include "files/TypesDroits.h"
#include "platform/win/SaisieNombre.h"

namespace {

bool EstBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n';
}

std::string_view SansPlus(std::string_view mot) {
    if (mot.size() > 1 && mot[0] == '+' && mot[1] != '-')
        mot.remove_prefix(1);
    return mot;
}

// End points stay well inside what the drawing's integer arithmetic can scale and offset.
constexpr float CoordonneeMax = static_cast<float>(LimiteGeometrie);
// A speed that could not be read is the speed of a run without a fixed time.
constexpr float VitesseParDefaut = 0.4f;
// The writer's %.4g of the largest float reads back a little above it.
constexpr double ArrondiEcriture = 1.001;

enum class TReel { Lu, Corrige, Illisible };

// A number word as a float: NaN and infinities become defaut, values beyond a float saturate;
// both are mended, save a value just past the largest float that the writer's rounding made.
TReel LitNombre(std::string_view mot, float defaut, float& f) {
    mot = SansPlus(mot);
    const char* fin = mot.data() + mot.size();
    double d = 0.0;
    const auto [p, erreur] = std::from_chars(mot.data(), fin, d);
    if (p != fin || p == mot.data())
        return TReel::Illisible;
    if (erreur == std::errc::result_out_of_range) {
        // Beyond a double's range: nothing when the exponent is negative, else the largest float.
        const auto e = mot.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < mot.size() && mot[e + 1] == '-') {
            f = 0.0f;
            return TReel::Lu;
        }
        f = mot[0] == '-' ? -FLT_MAX : FLT_MAX;
        return TReel::Corrige;
    }
    if (!std::isfinite(d)) {
        f = defaut;
        return TReel::Corrige;
    }
    if (std::fabs(d) > FLT_MAX) {
        f = d > 0 ? FLT_MAX : -FLT_MAX;
        return std::fabs(d) > FLT_MAX * ArrondiEcriture ? TReel::Corrige : TReel::Lu;
    }
    f = static_cast<float>(d);
    return TReel::Lu;
}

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
    // A lost start point would lose every later line of its kite: its unreadable fields are 0.
    const bool pointDepart = &type == &TypePt;
    std::size_t i = 1;
    l.Corrigee = false;
    auto entier = [&](int& n) { return i < mots.size() && LitEntier(mots[i++], n); };
    auto reel = [&](float& f, float defaut, bool remplacable) {
        const TReel lu = i < mots.size() ? LitNombre(mots[i++], defaut, f) : TReel::Illisible;
        if (lu == TReel::Illisible && remplacable)
            f = defaut;
        if (lu != TReel::Lu)
            l.Corrigee = true;
        return lu != TReel::Illisible || remplacable;
    };
    if (!entier(l.CV) || !entier(l.Num) || !entier(l.Contrainte) || !entier(l.Feuille) ||
        !reel(l.T, 0.0f, pointDepart) || !reel(l.X, 0.0f, pointDepart) || !reel(l.Y, 0.0f, pointDepart) ||
        !reel(l.V, VitesseParDefaut, pointDepart))
        return false;
    for (float* c : {&l.X, &l.Y}) {
        if (std::fabs(*c) > CoordonneeMax) {
            *c = std::clamp(*c, -CoordonneeMax, CoordonneeMax);
            l.Corrigee = true;
        }
    }
    // Times as the fields take them: beyond, the demonstration's clock and slider cannot follow.
    constexpr float TempsMax = static_cast<float>(LimiteTemps);
    if (std::fabs(l.T) > TempsMax) {
        l.T = std::clamp(l.T, -TempsMax, TempsMax);
        l.Corrigee = true;
    }
    // The timing relies on start points at a fixed time.
    if (pointDepart && l.Contrainte != ContrainteTemps) {
        l.Contrainte = ContrainteTemps;
        l.Corrigee = true;
    }
    int nbReels = 0;
    int nbEntiers = 0;
    for (const char* c = type.Champs; *c; ++c) {
        if (*c == 'f' && !reel(l.Reels[nbReels++], 0.0f, false))
            return false;
        if (*c == 'd' && !entier(l.Entiers[nbEntiers++]))
            return false;
        if (*c == 's') {
            // A file name, with or without its directory: a word ending in a separator names none.
            if (i >= mots.size() || mots[i].find_last_of("/\\") == mots[i].size() - 1)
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
