/*
 * Gives the arc of TArc a kite orientation, AngleRevo, held independently of the path. Geometry
 * stays with the base class: painting and its rectangle go through the shared arc code with the
 * silhouette switched on. Export and saving first call MetAJour, so that they work from a shape
 * matching the current start, radius and angle.
 */
#include "elements/TArcRevo.h"

#include "elements/ChampsLigne.h"
#include "elements/Outils.h"
#include "elements/TBD.h"
#include "elements/TConstructeurCV.h"
#include "elements/Troncature.h"
#include "platform/win/Strings.h"

TArcRevo::TArcRevo(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, float angle)
    : TArc(p, pFen, pFenListe, pListeCV), AngleRevo(angle) {}

TArcRevo::TArcRevo(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, float angle,
                   bool)
    : TArcRevo(p, pFen, pFenListe, pListeCV, angle) {}

void TArcRevo::Set(int, int contrainte, float t2, float v2, float rayon, float angle, float angleRevo) {
    Contrainte = contrainte;
    Sett2(t2);
    SetV(v2);
    Rayon = rayon;
    Angle = angle;
    AngleRevo = angleRevo;
    if (pBD)
        pBD->MiseAJourContrainte();
    // Called for its effect, the result being dropped; radius and angle must already be stored.
    Getp2();
}

// The silhouette stands upright whatever the orientation: nothing on the sheet changes with it.
void TArcRevo::SetAngleRevo(float angle) {
    AngleRevo = angle;
    if (!pBD)
        return;
    // Field 522 keeps the value as given, 521 the wrapped one: 370 shows as 370 and 10.
    pBD->SetTexteChamp(522, FormatString("%.10g", AngleRevo).c_str());
    pBD->SetTexteChamp(521, FormatString("%d", AngleModulo2Pi(AngleRevo)).c_str());
}

void TArcRevo::Paint(TDC& dc, int feuille, bool enSelection) {
    PaintArc(dc, feuille, enSelection, true);
}

TRect TArcRevo::GetRectPeinture(TDC& dc) {
    // Must pass the same silhouette flag as Paint, or the rectangle would not match what is drawn.
    return RectArc(dc, true);
}

float TArcRevo::GetAngle() {
    return static_cast<float>(AngleModulo2Pi(AngleRevo));
}

void TArcRevo::OpenBD() {
    DemandeBD();
}

TElt* TArcRevo::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2Param();
    // AngleRevo goes through the constructor because CopieArc sees the copy as a plain TArc.
    auto* copie = new TArcRevo(TPoint(Tronque(p.x), Tronque(p.y)), pFen, pFenListe, liste, AngleRevo, true);
    CopieArc(*copie, memeNum);
    return copie;
}

void TArcRevo::DirectX() {
    TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV);
    if (!cv)
        return;
    // Must precede EstCourbe and the reads of Centre and Sens, which depend on the computed shape.
    MetAJour();
    if (EstCourbe())
        cv->ArcRevo(Num, Gett2Param(), Centre.x, Centre.y, x.GetParam(), y.GetParam(), Sens, AngleRevo);
    else
        cv->SegRevo(Num, Gett2Param(), x.GetParam(), y.GetParam(), AngleRevo);
}

void TArcRevo::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    MetAJour();
    EcritLigne(fichier, "ARCREVO ", decalFeuille, decalTemps,
               TChampsLigne().Nombre("", Rayon).Nombre("\t", Angle).Nombre("\t", AngleRevo).Texte);
}
