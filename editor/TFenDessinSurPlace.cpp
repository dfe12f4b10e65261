#include "editor/TFenDessin.h"

#include "editor/TFenCadre2.h"
#include "editor/TFenListe.h"
#include "editor/THistorique.h"
#include "elements/Elt.h"
#include "elements/T540.h"
#include "elements/TAllerA.h"
#include "elements/TAxel.h"
#include "elements/TFigure.h"
#include "elements/TPose.h"
#include "elements/TRot.h"
#include "elements/TStop.h"
#include "files/EcritureElt.h"
#include "model/Routine.h"
#include "platform/owl/TClientDC.h"
#include "platform/owl/TFileDialog.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

namespace {

// AjoutCV combines this with Etape == 3 to tell an element still following the mouse from one that
// is fixed.
bool EstOutilDessin(int fonction) {
    return fonction == static_cast<int>(CM_SEGMENT) || fonction == static_cast<int>(CM_ARC) ||
           fonction == static_cast<int>(CM_DERAPAGE) || fonction == static_cast<int>(CM_ARCREVO) ||
           fonction == static_cast<int>(CM_SEGMENTREVO);
}

const char* NomInsertion(unsigned id) {
    switch (id) {
    case CM_AXEL:
        return "insertion Axel";
    case CM_STOP:
        return "insertion Stop";
    case CM_POSE:
        return "insertion Posé";
    case CM_540:
        return "insertion 540";
    case CM_ROTATIONREVO:
        return "insertion Rotation Révo";
    case CM_ALLERA:
        return "insertion Aller à";
    default:
        return "insertion figure";
    }
}

} // namespace

void TFenDessin::InsereSurPlace(unsigned id) {
    TElt* const courant = pEltCourant;
    if (!courant)
        return;
    TElt* const precedent = courant->GetEltPrecedent();
    // A start point has no predecessor whose end point would be the place of the manoeuvre.
    if (!precedent) {
        MessageErreur(Traduit("Message", "insertion impossible : début de trajectoire").c_str());
        return;
    }
    // The manoeuvre goes where its neighbours are, also when another sheet is active.
    auto* feuille = static_cast<TFenDessin*>(courant->pFen);
    TListeCV* liste = courant->pListeCV;
    TEtape etape(NomInsertion(id), feuille);
    TClientDC dc(*feuille);
    feuille->SetEchelle(dc);
    courant->Invalid(dc, true, 2);

    const TPointf point = precedent->Getp2Param();
    const TPoint p(static_cast<int>(point.x), static_cast<int>(point.y));
    TElt* e = nullptr;
    switch (id) {
    case CM_AXEL:
        e = new TAxel(p, feuille, pFenListe, liste);
        break;
    case CM_STOP:
        e = new TStop(p, feuille, pFenListe, liste);
        break;
    case CM_POSE:
        e = new TPose(p, feuille, pFenListe, liste);
        break;
    case CM_540:
        e = new T540(p, feuille, pFenListe, liste);
        break;
    case CM_ROTATIONREVO:
        e = new TRot(p, feuille, pFenListe, liste, precedent->GetAngle());
        break;
    case CM_ALLERA:
        e = new TAllerA(p, feuille, pFenListe, liste);
        break;
    case CM_INSERERFIGURE: {
        static TOpenSaveDialog::TData donnees(OFN_FILEMUSTEXIST,
                                              A_TRADUIRE("Dialogue", "fichiers figures FIG | *.fig"), "fig");
        if (TFileOpenDialog(this, donnees, Traduit("Message", "Ouvrir Fichier Figure").c_str()).Execute() !=
            IDOK)
            return;
        // The routine could not name it: the figure would be lost at the next opening.
        if (!EstNomFigureEcrivable(donnees.FileName)) {
            MessageBox(this, Traduit("Message", "Le nom d'une figure ne peut pas contenir d'espace").c_str(),
                       Traduit("Message", "Ouvrir Fichier Figure").c_str(), MB_OK);
            return;
        }
        e = new TFigure(p, feuille, pFenListe, liste, donnees.FileName.c_str(), true);
        break;
    }
    default:
        return;
    }
    // Not at the truncated point: the element after it would no longer start where it did.
    e->Setp2Param(point);
    liste->Insere(e, courant);
    e->Invalid(dc, true, 2);
    e->OpenBD();
    pFenListe->RetraceBD();
    if (TElt* fin = e->GetEltT())
        fin->CalculV();
    MarqueModification();
    pFenCadre->TabFenDessin[0]->MetAJourOnglets();
}

void TFenDessin::AjoutCV() {
    if (nbCV >= NbMaxCV) {
        MessageBeep(static_cast<unsigned>(-1));
        return;
    }
    if (MessageBox(this, Traduit("Message", "Créer un élément en zone graphique").c_str(),
                   FormatString(Traduit("Message", "Ajout du CV n°%d").c_str(), nbCV + 1).c_str(),
                   MB_OKCANCEL) != IDOK)
        return;
    // The element following the mouse goes first: it belongs to no step.
    if (EstOutilDessin(Fonction))
        Echap();
    TEtape etape(A_TRADUIRE("Etape", "ajout CV"), this);
    nCV = nbCV++;
    MarqueModification();
    TClientDC dc(*this);
    SetEchelle(dc);
    // Only the element following the mouse goes; one that a click has fixed is part of the
    // trajectory.
    if (EstOutilDessin(Fonction) && Etape == 3 && pEltCourant) {
        TElt* precedent = pEltCourant->GetEltPrecedent();
        pEltCourant->Invalid(dc, true, 2);
        pEltCourant->Supprime();
        if (precedent)
            precedent->Invalid(dc, true, 2);
        pFenListe->RetraceBD();
    } else {
        for (TElt* e = pEltCourant2 ? pEltCourant2 : pEltCourant; e; e = e->GetEltSuivant()) {
            e->Invalid(dc, true, 2);
            if (e == pEltCourant)
                break;
        }
    }
    pEltCourant = nullptr;
    pEltCourant2 = nullptr;
    pEltSel = nullptr;
    Fonction = ModeEdition;
    Etape = 1;
    MetCurseur();
    pFenCadre->StatusBar->SetText(Traduit("Message", "- Modification -").c_str());
}

void TFenDessin::Suppr() {
    MessageBeep(static_cast<unsigned>(-1));
    if (Fonction != ModeEdition || !pEltCourant)
        return;
    for (TElt* e = pEltCourant2 ? pEltCourant2 : pEltCourant; e; e = e->GetEltSuivant()) {
        if (e->NumSynchro != 0) {
            MessageErreur(Traduit("Message", "suppression impossible : synchronisation").c_str());
            return;
        }
        if (e == pEltCourant)
            break;
    }
    TListeCV* liste = pEltCourant->pListeCV;
    if (liste->IsPremier(pEltCourant) && liste->nbNoeud() > 1)
        return;
    auto* feuille = static_cast<TFenDessin*>(pEltCourant->pFen);
    TEtape etape(A_TRADUIRE("Etape", "suppression"), feuille);
    TElt* avant = (pEltCourant2 ? pEltCourant2 : pEltCourant)->GetEltPrecedent();
    TClientDC dc(*feuille);
    feuille->SetEchelle(dc);
    for (TElt* e = pEltCourant2; e && e != pEltCourant;) {
        TElt* suivant = e->GetEltSuivant();
        Suppr(dc, e);
        e = suivant;
    }
    Suppr(dc, pEltCourant);
    pEltCourant = nullptr;
    pEltCourant2 = nullptr;
    // A lone start point has no predecessor and is not deleted.
    if (avant) {
        avant->Invalid(dc, true, 2);
        MarqueModification();
        // What followed starts earlier now, and the run around the gap has another length: the
        // times shown are brought to those a whole update gives, in the other kites too.
        TElt* apres = avant->GetEltSuivant();
        MiseAJourV(apres ? apres : avant, true, true);
    }
    pFenListe->RetraceBD();
    // The sheets' end times follow.
    pFenCadre->TabFenDessin[0]->MetAJourOnglets();
}

// Removes one element after untying it from its father and from the pointers the editor keeps on
// it. An element without a predecessor, such as a start point, is left in place.
void TFenDessin::Suppr(TDC& dc, TElt* e) {
    if (!e || !e->GetEltPrecedent())
        return;
    e->Invalid(dc, true, 2);
    if (TElt* pere = e->pPere) {
        bool autres = false;
        for (TElt*& fils : pere->Fils) {
            if (fils == e)
                fils = nullptr;
            else if (fils)
                autres = true;
        }
        // A father keeps its number as long as one child remains. With children A and B, removing
        // A changes nothing on the father, while removing B as well resets NumSynchro to 0, after
        // which the father itself can be deleted.
        if (!autres) {
            pere->NumSynchro = 0;
            pere->Invalid(dc, false, 0);
        }
    }
    // The element picked as the chain's anchor or as father of the next links goes with it.
    if (e == pEltSel)
        pEltSel = nullptr;
    if (e == pEltSynchro) {
        pEltSynchro = nullptr;
        pFenCadre->GadgetSynchro->SetText(" / ");
    }
    e->Supprime();
}

void TFenDessin::EvKeyDown(unsigned key, unsigned, unsigned) {
    if (key == VK_DELETE)
        Suppr();
}
