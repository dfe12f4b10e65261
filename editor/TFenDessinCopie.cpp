/*
 * Copies the selected range into the buffer Tampon and pastes it after the current element. Coller
 * puts the buffer's own elements into the kite's list, so it first makes a second set in Tampon2
 * and swaps the two buffers at the end.
 */
#include "editor/TFenDessin.h"

#include <cmath>
#include <utility>

#include "editor/CopieFidele.h"
#include "editor/TBD_Coller.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenListe.h"
#include "editor/THistorique.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

void TFenDessin::Copier() {
    pFenCadre->StatusBar->SetText(Traduit("Message", "- Copie de la sélection").c_str());
    // A single selected element is no range.
    if (!pEltCourant2 || !pEltCourant) {
        MessageErreur(Traduit("Message", "Sélection Vide").c_str());
        return;
    }
    // Emptied only after the selection test, so a refused copy keeps the earlier content.
    Tampon->Vide();
    // The range runs from pEltCourant2 forward to pEltCourant, both included, so pEltCourant2 has
    // to come first in the list.
    for (TElt* e = pEltCourant2; e; e = e->GetEltSuivant()) {
        Tampon->Append(CopieFidele(*e, Tampon, false));
        if (e == pEltCourant)
            break;
    }
    if (TElt* precedent = pEltCourant2->GetEltPrecedent())
        PointDebutTampon = precedent->Getp2Param();
}

void TFenDessin::Coller() {
    if (Tampon->IsVide()) {
        MessageErreur(Traduit("Message", "Coller impossible : Tampon vide").c_str());
        return;
    }
    if (!pEltCourant) {
        MessageErreur(Traduit("Message", "Coller impossible : pas d'élément sélectionné").c_str());
        return;
    }
    TElt* const cible = pEltCourant;
    auto* feuille = static_cast<TFenDessin*>(cible->pFen);
    TEtape etape(A_TRADUIRE("Etape", "collage"), feuille);
    SetFocus();
    pFenCadre->SetFocus();
    // Static, so the dialog opens again with the choices of the last paste.
    static ParamTBDColler param;
    if (TBD_Coller(this, "BD_COLLER", &param).Execute() != IDOK)
        return;

    TListeCV* liste = cible->pListeCV;
    for (TElt* e = static_cast<TElt*>(Tampon->Init2()); e; e = e->GetEltSuivant()) {
        e->SetpFen(feuille);
        e->pListeCV = liste;
    }
    // The same content can be pasted again.
    Tampon2->Vide();
    // The copies have to be taken before the times, constraints and points below are altered.
    for (TElt* e = static_cast<TElt*>(Tampon->Init2()); e; e = e->GetEltSuivant())
        Tampon2->Append(CopieFidele(*e, liste, false));

    TElt* const premier = static_cast<TElt*>(Tampon->Premier());
    TElt* const dernier = static_cast<TElt*>(Tampon->Dernier());
    const TPointf q = cible->Getp2();
    // The fixed times inside the range move with the first element, which is fixed in time.
    const float t1 = premier->Gett2Param();
    // The first element lands on a whole time and the others move by the same amount. With t1 =
    // 12.5 and an offset of 3, it goes to 15 and decalage is 2.5, so a time fixed at 20.5 becomes
    // 23 and the interval of 8 is kept.
    const float decalage = std::trunc(t1 + static_cast<float>(param.Decalage)) - t1;
    for (TElt* e = premier->GetEltSuivant(); e; e = e->GetEltSuivant())
        if (e->Contrainte == ContrainteTemps)
            e->Sett2Param(e->Gett2Param() + decalage);
    premier->Contrainte = ContrainteTemps;
    premier->Sett2Param(std::trunc(t1 + static_cast<float>(param.Decalage)));

    liste->InsereListe(Tampon, cible->GetEltSuivant());
    // The pasted elements are now chained to the rest of the kite, so the loop has to stop at
    // dernier or it would transform what follows.
    for (TElt* e = premier;; e = e->GetEltSuivant()) {
        e->Transforme(PointDebutTampon, q, param.ModeColler);
        // A manoeuvre in place puts its point on its predecessor's: the element pasted after
        // keeps its end point, the paste changes nothing outside what it inserts.
        if (!(cible->Getp2Param() == q))
            cible->Setpp2(q);
        if (e == dernier)
            break;
    }
    for (TElt* e = premier;; e = e->GetEltSuivant()) {
        e->OpenBD();
        if (e == dernier)
            break;
    }
    std::swap(Tampon, Tampon2);

    // The pasted range becomes the selection, so an immediate second paste goes after it.
    pEltCourant2 = premier;
    pEltCourant = dernier;
    MiseAJourVTotale();
    feuille->Invalidate();
    pFenListe->RetraceBD();
    pFenListe->Invalidate();
    MetAJourOnglets();
    MarqueModification();
}
