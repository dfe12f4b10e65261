#include "editor/TFenDessin.h"

#include "editor/TFenCadre2.h"
#include "editor/TFenListe.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TClientDC.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

void TFenDessin::Trt_Menu(unsigned id) {
    TClientDC dc(*this);
    SetEchelle(dc);
    // Taking the focus away from a property bar applies its pending edit.
    SetFocus();
    pFenCadre->SetFocus();

    switch (id) {
    case CM_OUVRIR:
        Ouvrir();
        break;
    case CM_MUSIQUE:
        OuvrirMusique();
        break;
    case CM_ENREGISTRERSOUS:
        EnregistrerSous();
        break;
    case CM_ENREGISTRER:
        Enregistrer();
        break;
    case CM_ENREGISTRERFEUILLES:
        EnregistrerFeuille();
        break;
    case CM_ENREGISTRERSELECTION:
        EnregistrerSelection();
        break;
    case CM_SEGMENT:
    case CM_ARC:
    case CM_DERAPAGE:
    case CM_SEGMENTREVO:
    case CM_ARCREVO:
        ChoisitOutil(id);
        break;
    case CM_AJOUTSYNCHRO:
    case CM_SUPPRSYNCHRO:
    case CM_MAJPERMANENTE:
    case CM_MAJPARTIELLE:
    case CM_CALCULTEMPS:
        Trt_Synchro(id);
        break;
    case CM_INSEREFEUILLE:
        pFenCadre->InsereFeuille();
        break;
    case CM_SUPPRFEUILLE:
        if (MessageBox(
                pFenCadre,
                "Supprimer la feuille active avec tous ses éléments ? \n ATTENTION : Annulation impossible",
                "Suppression feuille", MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
            pFenCadre->SupprFeuille();
        break;
    case CM_DEMO:
        pFenCadre->StatusBar->SetText("- Relance Démonstration -");
        Demo();
        break;
    default:
        break;
    }
}

void TFenDessin::MetAJourOnglets() {
    int n = NumFeuille;
    int t = 0;
    // Only a sheet that holds an element of kite 0 shows a time.
    bool tempsSurN = false;
    pFenCadre->NumeroteOnglets(n);
    for (TElt* e = static_cast<TElt*>(TabLElt[0].Init2()); e; e = e->GetEltSuivant()) {
        const int feuille = e->pFen->NumFeuille;
        if (feuille > n) {
            if (tempsSurN)
                pFenCadre->SetLabelOnglet(FormatString("%d - %d", n, t).c_str(), n - 1);
            n = feuille;
        }
        t = static_cast<int>(e->Gett2Param());
        static_cast<TFenDessin*>(e->pFen)->TempsFinFeuille = t;
        tempsSurN = feuille == n;
    }
    if (tempsSurN)
        pFenCadre->SetLabelOnglet(FormatString("%d - %d", n, t).c_str(), n - 1);
}

void TFenDessin::OpenBD() {
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            if (e->pFen == this)
                e->OpenBD();
    pFenListe->RetraceBD();
}

void TFenDessin::CloseBD() {
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            if (e->pFen == this)
                e->CloseBD();
    pFenListe->RetraceBD();
}

// The snapshot itself comes with undo.
void TFenDessin::MAJUnDo() {}
