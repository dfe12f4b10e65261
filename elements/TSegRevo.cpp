/*
 * Extends the straight segment with an orientation in degrees. Painting and the paint box reuse
 * the TSegment helpers with the silhouette flag on, so the two stay in step. The angle is stored
 * as given and wrapped only when read through GetAngle or shown in field 521; the copy, the saved
 * line and the DirectX export receive the unwrapped value.
 */
#include "elements/TSegRevo.h"

#include "elements/ChampsLigne.h"
#include "elements/TConstructeurCV.h"
#include "platform/win/Strings.h"
#include "elements/Outils.h"
#include "elements/TBD.h"

TSegRevo::TSegRevo(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, float angle)
    : TSegment(p, pFen, pFenListe, pListeCV), AngleRevo(angle) {}

TSegRevo::TSegRevo(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, float angle,
                   bool)
    : TSegRevo(p, pFen, pFenListe, pListeCV, angle) {}

void TSegRevo::Set(int, int contrainte, float t2, float v2, float angle) {
    Contrainte = contrainte;
    Sett2(t2);
    SetV(v2);
    AngleRevo = angle;
    // Without an open pBD only the element's own values change.
    if (pBD)
        pBD->MiseAJourContrainte();
}

// The silhouette stands upright whatever the orientation: nothing on the sheet changes with it.
void TSegRevo::SetAngleRevo(float angle) {
    AngleRevo = angle;
    if (!pBD)
        return;
    // Field 510 shows the angle as stored, field 521 its wrapped whole-number form.
    pBD->SetTexteChamp(510, FormatString("%.10g", AngleRevo).c_str());
    pBD->SetTexteChamp(521, FormatString("%d", AngleModulo2Pi(AngleRevo)).c_str());
}

void TSegRevo::Paint(TDC& dc, int feuille, bool enSelection) {
    PaintTrajet(dc, feuille, enSelection, true);
}

TRect TSegRevo::GetRectPeinture(TDC& dc) {
    return RectTrajet(dc, true);
}

float TSegRevo::GetAngle() {
    return static_cast<float>(AngleModulo2Pi(AngleRevo));
}

void TSegRevo::OpenBD() {
    DemandeBD();
}

TElt* TSegRevo::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2Param();
    // The coordinates are cut toward zero for the constructor, so 12.7 is passed as 12; the angle
    // goes in here and Copie2 is left to complete the copy.
    auto* copie = new TSegRevo(TPoint(static_cast<int>(p.x), static_cast<int>(p.y)), pFen, pFenListe, liste,
                               AngleRevo, true);
    Copie2(copie, memeNum);
    return copie;
}

void TSegRevo::DirectX() {
    if (TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV))
        cv->SegRevo(Num, Gett2Param(), x.GetParam(), y.GetParam(), AngleRevo);
}

void TSegRevo::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    EcritLigne(fichier, "SEGREVO ", decalFeuille, decalTemps, TChampsLigne().Nombre("\t", AngleRevo).Texte);
}
