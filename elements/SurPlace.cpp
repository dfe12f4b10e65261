/*
 * Pins an element to the end point of the one before it and serves its boxes, invalidation, line
 * fields and bar. Reads go to the predecessor and writes are pushed on to it. The calls qualified
 * with TElt:: reach the stored point directly, past overrides such as those of T540 that lead back
 * here.
 */
#include "elements/SurPlace.h"

#include "elements/BoitePeinture.h"
#include "elements/ChampsLigne.h"
#include "elements/TBD.h"
#include "elements/TFeuille.h"
#include "elements/Troncature.h"
#include "model/TListeCV.h"
#include "platform/win/Strings.h"

TPointf Getp2SurPlace(TElt& elt) {
    // The predecessor's own Getp2: a chain of manoeuvres in place ends on the path before it.
    if (TElt* precedent = elt.GetEltPrecedent())
        if (const TPointf p = precedent->Getp2(); p != elt.TElt::Getp2Param())
            elt.TElt::Setpp2(p);
    return elt.TElt::Getp2Param();
}

TPointf Getp2ParamSurPlace(TElt& elt) {
    if (TElt* precedent = elt.GetEltPrecedent())
        return precedent->Getp2Param();
    return elt.TElt::Getp2Param();
}

void Setpp2SurPlace(TElt& elt, const TPointf& p) {
    // An unqualified call would run the override, which calls this function again without end.
    elt.TElt::Setpp2(p);
    if (TElt* precedent = elt.GetEltPrecedent())
        precedent->Setpp2(p);
}

void InvalidSurPlace(TElt& elt, TDC& dc, int sens) {
    if (!elt.pFen || !elt.IsDansListeCV())
        return;
    elt.InvalideAvecEtiquettes(dc, elt.GetRectEcran(dc));
    // 1 goes forward, 0 backward and 2 both ways; each neighbour receives only its own direction,
    // so the invalidation does not bounce back.
    if (sens == 1 || sens == 2)
        if (TElt* suivant = elt.GetEltSuivant())
            suivant->Invalid(dc, true, 1);
    if (sens == 0 || sens == 2)
        if (TElt* precedent = elt.GetEltPrecedent())
            precedent->Invalid(dc, true, 0);
}

TRect RectSymbole(TElt& elt, TDC& dc, int demiCote) {
    if (!elt.pFen)
        return TRect();
    TBoitePeinture boite(elt, dc);
    // Getp2 also stores the predecessor's current end, so the box follows a predecessor that has
    // moved.
    boite.Ajoute(boite.Point(elt.Getp2()), boite.Ech(demiCote));
    boite.Etiquettes();
    return boite.Rect();
}

TRect RectSurPlace(TElt& elt, int dx, int dy) {
    if (!elt.pFen)
        return TRect();
    const TPoint e = elt.pFen->LPtoDP(elt.Getp2());
    return TRect(e.x - dx, e.y - dy, e.x + dx, e.y + dy);
}

std::string ChampsDroiteGauche(bool gauche, float duree) {
    // The side is written as 1 for left and 0 for right, ahead of the duration.
    return TChampsLigne().Entier("\t\t", gauche ? 1 : 0).Nombre("\t\t", duree).Texte;
}

void MontreDroiteGaucheDuree(TElt& elt, bool gauche) {
    if (!elt.pBD)
        return;
    elt.pBD->SetTexteChamp(508, gauche ? "Gauche" : "Droite");
    MontreContrainteDuree(elt);
}

void MontreContrainteDuree(TElt& elt) {
    if (!elt.pBD)
        return;
    elt.pBD->SetTexteChamp(509, FormatString("%d", Tronque(elt.Duree)).c_str());
    elt.pBD->MiseAJourContrainte();
}
