/*
 * Keeps the global Terrain in step with the routine's sidecar. Reading goes from the section
 * through Lit into Terrain at each notification; an edit goes from the dialog through the range
 * checks into Terrain, then back to the section. One table of keys, fields and limits serves both
 * directions, so a field added there is read, checked and written alike.
 */
#include "editor/TerrainRoutine.h"

#include <QJsonObject>

#include <cmath>

#include "demo3d/Globals.h"
#include "editor/TBD_Terrain.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "files/TAnnexeRoutine.h"
#include "model/Routine.h"
#include "model/Terrain.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

namespace {

// The keys of the section, each with the widest range the field may take, in metres.
struct TCle {
    const char* Nom;
    // A pointer to member: the loops reach the field in whichever TTerrain they handle.
    float TTerrain::*Champ;
    double Min;
    double Max;
};
constexpr TCle Cles[] = {
    {"lignes", &TTerrain::LongueurLignes, 1, 200},
    {"envergure", &TTerrain::Envergure, 0.1, 20},
    {"ecartPilotes", &TTerrain::EcartPilotes, 0, 50},
};

// A value out of its range, or no number, leaves the default.
TTerrain Lit(const QJsonObject& section) {
    TTerrain t;
    for (const TCle& c : Cles) {
        // A missing key or a value that is not a number becomes NaN and fails the test below. So
        // does a wingspan of 25, over its limit of 20: the field keeps its default and the others
        // are still read.
        const double v = section.value(QString::fromLatin1(c.Nom)).toDouble(std::nan(""));
        if (std::isfinite(v) && v >= c.Min && v <= c.Max)
            t.*c.Champ = static_cast<float>(v);
    }
    return t;
}

} // namespace

void SuitTerrainDeLAnnexe() {
    // The static is initialised once, so calling this again does not subscribe a second time.
    static const bool abonne = [] {
        AnnexeRoutine.Abonne([] { Terrain = Lit(AnnexeRoutine.Section(QStringLiteral("terrain"))); });
        return true;
    }();
    (void)abonne;
}

void ChoisitTerrain(TFenDessin& feuille) {
    // The dialog works on a copy: Terrain is untouched if the user cancels or a value is refused.
    TTerrain terrain = Terrain;
    TBD_Terrain dialogue(feuille.pFenCadre, &terrain);
    if (dialogue.Execute() != IDOK)
        return;
    if (!dialogue.Erreur.empty()) {
        feuille.MessageErreur(FormatString(Traduit("Message", "Terrain : valeur incorrecte (%s)").c_str(),
                                           dialogue.Erreur.c_str())
                                  .c_str());
        return;
    }
    // Nothing changed, so the routine is not marked as modified and the sidecar is not written.
    if (terrain == Terrain)
        return;
    // All the fields are checked before anything is stored. The first one out of range is reported
    // with its own limits: lines of 250 m give "1 à 200 m".
    for (const TCle& c : Cles)
        if (terrain.*c.Champ < c.Min || terrain.*c.Champ > c.Max) {
            feuille.MessageErreur(
                FormatString(Traduit("Message", "Terrain : valeurs de %g à %g m").c_str(), c.Min, c.Max)
                    .c_str());
            return;
        }
    Terrain = terrain;
    QJsonObject section;
    for (const TCle& c : Cles)
        section.insert(QString::fromLatin1(c.Nom), static_cast<double>(terrain.*c.Champ));
    AnnexeRoutine.EcritSection(QStringLiteral("terrain"), section);
    MarqueModification();
    // The pilots stand where the field puts them.
    if (Globals.bInitialized)
        feuille.Demo();
}
