/*
 * Builds a field's tool tip from its id and its current text. AstuceChamp picks the wording, with
 * Longueur and Temps filling in the shared patterns. The converted value is appended only when
 * Nombre accepts the text, so a half-typed field still gets its label and unit.
 */
#include "editor/AstucesChamps.h"

#include <cmath>
#include <cstdlib>

#include "demo3d/RapportVerification.h"
#include "export/TableElements.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

namespace {

// The field's scale: a logical unit of the flight area is 0.3 m.
constexpr double MetresParUnite = 0.3;

// Succeeds only if strtod consumes the whole text and the result is finite: "12.5" passes, while
// "", "12m" and "inf" fail. valeur is written even on failure, so test the result before using it.
bool Nombre(const std::string& texte, double& valeur) {
    char* fin = nullptr;
    valeur = std::strtod(texte.c_str(), &fin);
    return fin != texte.c_str() && *fin == '\0' && std::isfinite(valeur);
}

std::string Longueur(const char* quoi, const std::string& texte) {
    std::string astuce = FormatString(Traduit("Message", "%s, en unités (1 unité = 0,3 m)").c_str(), quoi);
    double v = 0;
    if (Nombre(texte, v))
        astuce += " : " + Decimal(v * MetresParUnite, 1) + " m";
    return astuce;
}

std::string Temps(const char* quoi, const std::string& texte) {
    std::string astuce = FormatString(Traduit("Message", "%s, en centièmes de seconde").c_str(), quoi);
    double v = 0;
    if (Nombre(texte, v))
        astuce += " : " + TexteMinutage(v);
    return astuce;
}

} // namespace

std::string AstuceChamp(const std::string& modele, int id, const std::string& texte) {
    switch (id) {
    case IdBDX:
        return Longueur("x : abscisse", texte);
    case IdBDY:
        return Longueur("y : hauteur", texte);
    case IdBDZ:
        return Longueur("z : profondeur", texte);
    case IdBDT:
        return Temps("t : temps à la fin de l'élément", texte);
    case IdBDVitesse: {
        std::string astuce = "vit : vitesse, en unités par centième de seconde";
        double v = 0;
        // Units per 1/100 s become metres per second through 0.3 and 100: 0.5 gives 0.5 * 0.3 *
        // 100 = 15 m/s.
        if (Nombre(texte, v))
            astuce += " : " + Decimal(v * MetresParUnite * 100, 1) + " m/s";
        return astuce;
    }
    case IdBDDuree:
        if (modele == "BD_ARC" || modele == "BD_ARCREVO")
            return Longueur("rayon", texte);
        return Temps("durée", texte);
    case IdBDAngle:
    case IdBDAngleRevo:
    case IdBDAngleReduit:
        return "angle, en degrés";
    default:
        return {};
    }
}
