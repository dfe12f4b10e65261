/*
 * Routes the menu commands to the methods that carry them out, and keeps two displays in step with
 * the routine: the times on the sheet tabs and the property bars of the elements. Trt_Menu moves
 * the focus before it dispatches, so that a pending edit is applied before a command reads or
 * changes the routine. MetAJourOnglets walks the elements of kite 0 in order and turns their end
 * times into tab labels. OpenBD and CloseBD go through this sheet's elements by way of EltsDuCV,
 * while CreeBD picks the bar class that suits an element's kind.
 */
#include "editor/TFenDessin.h"

#include <string>
#include <vector>

#include "editor/FormesFigures.h"
#include "editor/TBD_540.h"
#include "editor/TBD_AllerA.h"
#include "editor/TBD_Arc.h"
#include "editor/TBD_ArcRevo.h"
#include "editor/TBD_Axel.h"
#include "editor/TBD_Derapage.h"
#include "editor/TBD_Figure.h"
#include "editor/TBD_Pose.h"
#include "editor/TBD_Pt.h"
#include "editor/TBD_Rot.h"
#include "editor/TBD_SegRevo.h"
#include "editor/TBD_Segment.h"
#include "editor/TBD_Stop.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessinVerification.h"
#include "editor/TFenListe.h"
#include "editor/THistorique.h"
#include "editor/TImprimante.h"
#include "editor/TVerificationContinue.h"
#include "editor/TerrainRoutine.h"
#include "elements/Elt.h"
#include "elements/T540.h"
#include "elements/TAllerA.h"
#include "elements/TArcRevo.h"
#include "elements/TAxel.h"
#include "elements/TDerapage.h"
#include "elements/TFigure.h"
#include "elements/TPose.h"
#include "elements/TPt.h"
#include "elements/TRot.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"
#include "elements/TStop.h"
#include "elements/Troncature.h"
#include "model/Routine.h"
#include "platform/owl/TClientDC.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

// Commands that share a handler pass their id on, and that handler makes the finer choice. An id
// without a case does nothing beyond the focus change.
void TFenDessin::Trt_Menu(unsigned id) {
    TClientDC dc(*this);
    SetEchelle(dc);
    // Taking the focus away from a property bar applies its pending edit.
    SetFocus();
    // The focus ends on the frame. Both calls have to stay ahead of the switch, or a command such
    // as a save could run before the edit is applied.
    pFenCadre->SetFocus();

    switch (id) {
    case CM_NOUVEAU:
        Nouveau();
        break;
    case CM_OUVRIR:
        Ouvrir();
        break;
    case CM_QUITTER:
        pFenCadre->Close();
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
    case CM_EXPORTERMINUTAGE:
        ExporterMinutage();
        break;
    case CM_EXPORTERCARNETS:
        ExporterCarnets();
        break;
    case CM_ENREGISTRERSELECTION:
        EnregistrerSelection();
        break;
    case CM_INSERERFICHIER:
        OuvrirFeuille();
        break;
    // The argument is the product of the two figures in the command's name: 2X2 gives 4 and 4X2
    // gives 8. The previews below take the same four values, 1, 2, 4 and 8.
    case CM_IMPRIMER1X1:
        Imprimer(1);
        break;
    case CM_IMPRIMER2X1:
        Imprimer(2);
        break;
    case CM_IMPRIMER2X2:
        Imprimer(4);
        break;
    case CM_IMPRIMER4X2:
        Imprimer(8);
        break;
    case CM_APERCU1:
        Apercu(1);
        break;
    case CM_APERCU2:
        Apercu(2);
        break;
    case CM_APERCU4:
        Apercu(4);
        break;
    case CM_APERCU8:
        Apercu(8);
        break;
    case CM_MISEENPAGE:
        if (Printer)
            Printer->Setup(this);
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
    // Unlike the drawing tools above, these act at once: InsereSurPlace puts the manoeuvre just
    // before the current element, at the end point of its predecessor, and does nothing without a
    // current element.
    case CM_INSERERFIGURE:
    case CM_AXEL:
    case CM_STOP:
    case CM_POSE:
    case CM_540:
    case CM_ROTATIONREVO:
    case CM_ALLERA:
        InsereSurPlace(id);
        break;
    case CM_AJOUTCV:
        AjoutCV();
        break;
    case CM_ANNULER:
        Undo();
        break;
    case CM_RETABLIR:
        Redo();
        break;
    case CM_HISTORIQUE:
        if (pFenCadre->Historique)
            pFenCadre->Historique->MontreVue();
        break;
    case CM_COPIER:
        Copier();
        break;
    case CM_COLLER:
        Coller();
        break;
    case CM_INSEREFEUILLE:
        pFenCadre->InsereFeuille();
        break;
    case CM_SUPPRFEUILLE:
        // Only OK deletes the sheet; Cancel or closing the box leaves it as it is.
        if (MessageBox(
                pFenCadre, Traduit("Message", "Supprimer la feuille active avec tous ses éléments ?").c_str(),
                Traduit("Message", "Suppression feuille").c_str(), MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
            pFenCadre->SupprFeuille();
        break;
    case CM_DEMO:
        pFenCadre->StatusBar->SetText(Traduit("Message", "- Relance Démonstration -").c_str());
        Demo();
        break;
    case CM_VERIFIERROUTINE:
        VerifieRoutine(*this);
        break;
    case CM_ZOOMAVANT:
    case CM_ZOOMARRIERE:
    case CM_TOUTVOIR:
    case CM_TAILLENORMALE:
        TrtVue(id);
        break;
    case CM_VERIFICATIONCONTINUE:
        pFenCadre->pVerification->SetActive(!pFenCadre->pVerification->Active());
        break;
    case CM_TERRAIN:
        ChoisitTerrain(*this);
        break;
    case CM_FORMESFIGURES:
        MontreFormesFigures(!FormesFiguresMontrees());
        // The state is read again after the switch, so the check mark shows what is now in force
        // and not the value before the click.
        pFenCadre->CheckMenuItem(CM_FORMESFIGURES, FormesFiguresMontrees() ? MF_CHECKED : MF_UNCHECKED);
        Invalidate();
        break;
    default:
        break;
    }
}

// The labels are worked out first and set together: a tab whose text stays is not touched, and
// the bar is laid out once.
void TFenDessin::MetAJourOnglets() {
    // Sheets before this one keep their labels. Suppr, InsereSurPlace and ApresHistorique
    // therefore call this on TabFenDessin[0].
    const int premier = NumFeuille;
    std::vector<std::string> labels;
    // A sheet starts with a label without a time, such as "3 - ", and keeps it if no time is found
    // below.
    for (int i = premier; i <= pFenCadre->NbFeuilles; ++i)
        labels.push_back(FormatString("%d - ", i));
    // The vector starts at sheet premier: with premier 2, sheet 3 is at index 1. Numbers outside
    // the range are ignored, which also covers an empty vector.
    const auto temps = [&](int n, int t) {
        if (n >= premier && n - premier < static_cast<int>(labels.size()))
            labels[static_cast<std::size_t>(n - premier)] = FormatString("%d - %d", n, t);
    };
    int n = premier;
    int t = 0;
    // Only a sheet that holds an element of kite 0 shows a time.
    bool tempsSurN = false;
    // A sheet's label is written when the walk reaches a higher sheet. With elements on sheets 1,
    // 1 and 2 ending at 400, 900 and 1500, the third one causes "1 - 900", and sheet 2 waits for
    // the call after the loop.
    for (TElt* e = static_cast<TElt*>(TabLElt[0].Init2()); e; e = e->GetEltSuivant()) {
        const int feuille = e->pFen->NumFeuille;
        if (feuille > n) {
            if (tempsSurN)
                temps(n, t);
            n = feuille;
        }
        t = Tronque(e->Gett2Param());
        // Each element overwrites the value of its own sheet, so the last one met there leaves the
        // sheet's end time.
        static_cast<TFenDessin*>(e->pFen)->TempsFinFeuille = t;
        // An element on a sheet below n clears the flag, so that its time is not shown as the time
        // of sheet n.
        tempsSurN = feuille == n;
    }
    // No later element closes the last sheet reached, so its label is written here.
    if (tempsSurN)
        temps(n, t);
    pFenCadre->SetLabelsOnglets(premier, labels);
}

// EltsPeints is brought up to date before each read, so callers need not care whether elements
// were added or removed since the last one.
const std::vector<TElt*>& TFenDessin::EltsDuCV(int k) {
    EltsPeints.MetAJour(this, TabLElt, nbCV);
    return EltsPeints.DuCV(k);
}

// The sheet's own list of elements: the routine is not walked.
void TFenDessin::OpenBD() {
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e : EltsDuCV(k))
            e->OpenBD();
    // One redraw after the loops serves all the bars opened.
    pFenListe->RetraceBD();
}

TBD* TFenDessin::CreeBD(TElt& elt) {
    // Only the active sheet creates bars. Null also comes back at the end for a kind without a
    // bar, so a caller has to accept it.
    if (!pFenListe || !pFenCadre || pFenCadre->pFenDesActive != this)
        return nullptr;
    TFenListe* l = pFenListe;
    // The most derived kinds first.
    if (auto* arcRevo = dynamic_cast<TArcRevo*>(&elt))
        return new TBD_ArcRevo(l, "BD_ARCREVO", arcRevo);
    // The order matters: a cast to a base class also succeeds for a derived object, so testing the
    // base first would give the element the plainer bar.
    if (auto* arc = dynamic_cast<TArc*>(&elt))
        return new TBD_Arc(l, "BD_ARC", arc);
    if (auto* segRevo = dynamic_cast<TSegRevo*>(&elt))
        return new TBD_SegRevo(l, "BD_SEGREVO", segRevo);
    if (auto* segment = dynamic_cast<TSegment*>(&elt))
        return new TBD_Segment(l, "BD_SEGMENT", segment);
    // Same name as for a segment, but another class handles it; the 540 below shares "BD_AXEL"
    // with the axel in the same way.
    if (auto* derapage = dynamic_cast<TDerapage*>(&elt))
        return new TBD_Derapage(l, "BD_SEGMENT", derapage);
    if (auto* pt = dynamic_cast<TPt*>(&elt))
        return new TBD_Pt(l, "BD_PT", pt);
    if (auto* axel = dynamic_cast<TAxel*>(&elt))
        return new TBD_Axel(l, "BD_AXEL", axel);
    if (auto* t540 = dynamic_cast<T540*>(&elt))
        return new TBD_540(l, "BD_AXEL", t540);
    if (auto* rot = dynamic_cast<TRot*>(&elt))
        return new TBD_Rot(l, "BD_ROT", rot);
    if (auto* stop = dynamic_cast<TStop*>(&elt))
        return new TBD_Stop(l, "BD_STOP", stop);
    if (auto* pose = dynamic_cast<TPose*>(&elt))
        return new TBD_Pose(l, "BD_POSE2", pose);
    if (auto* allerA = dynamic_cast<TAllerA*>(&elt))
        return new TBD_AllerA(l, "BD_ALLERA", allerA);
    if (auto* figure = dynamic_cast<TFigure*>(&elt))
        return new TBD_Figure(l, "BD_FIGURE", figure);
    return nullptr;
}

// Counterpart of OpenBD, over the same elements and again with a single redraw of the list.
void TFenDessin::CloseBD() {
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e : EltsDuCV(k))
            e->CloseBD();
    pFenListe->RetraceBD();
}
