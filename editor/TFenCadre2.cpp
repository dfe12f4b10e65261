/*
 * Runs the drawing editor's main frame, which stacks the tool bar, the tabs, one visible sheet,
 * the splitter with the list pane or timeline, and the status bar. The sheets stand in
 * TabFenDessin and their tabs at the same index in TabOnglets, with NbFeuilles in use and
 * NumFeuille equal to index + 1, so insertion, deletion and MetFeuilles shift and renumber both
 * tables together. Sheets that leave the table go to Historique, which can bring them back on
 * undo. Switching sheets goes through ActiveFeuille, which sets pFenDesActive, the target of most
 * commands. Changes to the routine's saved state come back through SuitEtatRoutine, which updates
 * the title mark, the history and the recent files.
 */
#include "editor/TFenCadre2.h"

#include <algorithm>

#include "demo3d/Globals.h"
#include "demo3d/TFenApp.h"
#include "editor/AppelsAnnexe.h"
#include "editor/GadgetMusique.h"
#include "editor/MenuLangue.h"
#include "editor/MessageElement.h"
#include "editor/TFenDessin.h"
#include "editor/TFenListe.h"
#include "editor/THistorique.h"
#include "editor/FormesFigures.h"
#include "editor/TPanneauChronologie.h"
#include "editor/ParoleAppels.h"
#include "editor/TSeparateurFeuille.h"
#include "editor/TVerificationContinue.h"
#include "editor/TerrainRoutine.h"
#include "files/TAnnexeRoutine.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TButtonGadget.h"
#include "platform/owl/TControlBar.h"
#include "platform/owl/TRecentFiles.h"
#include "platform/owl/TSeparatorGadget.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTabControl.h"
#include "platform/owl/TTabItem.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "platform/win/PourquoiIlisible.h"
#include "platform/win/Strings.h"
#include "platform/win/TFont.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"
#include "resources/Glyphes.h"
#include "resources/Commandes.h"

namespace {

constexpr int HauteurOnglets = 21;
constexpr int HauteurOngletsPlaces = 31;
constexpr int LargeurSeparateur = 20;
constexpr int LongestNumSynchro = 999999;
constexpr int LongestTempsSynchro = 9999999;

std::string LabelNumero(int n) {
    return FormatString("%d - ", n);
}

// A null element gives false, so the result of Init2() can be passed in without a test.
bool SurFeuille(TElt* e, TFenDessin* feuille) {
    return e && e->pFen == feuille;
}

// Walks the element lists of the nbCV kites in use and stops at the first element found on the
// sheet.
bool FeuilleOccupee(TFenDessin* feuille) {
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            if (SurFeuille(e, feuille))
                return true;
    return false;
}

} // namespace

TFenCadre2::TFenCadre2(TWindow* parent) : TDecoratedFrame(parent, "Dessin Trajectoires") {
    Attr.Style |= WS_POPUP | WS_BORDER | WS_SYSMENU;
    Attr.X = 20;
    Attr.Y = 20;
    Attr.W = 600;
    Attr.H = 600;
    SetBkgndColor(TColor::LtGray);

    FichierRoutine.clear();
    InitListesCV();
    // One kite from the start: the loops over TabLElt run up to nbCV.
    nbCV = 1;

    Onglets = new TTabControl(this, IdOnglets, 0, 0, 0, HauteurOnglets);
    Onglets->SetSelChangeHandler([this] { TabSelChange(); });
    FontOnglets = std::make_unique<TFont>("Arial", 15, 0, 0, 0, FW_NORMAL);
    Onglets->SetFont(FontOnglets->GetFace().c_str(), FontOnglets->GetHeight(), FontOnglets->GetWeight());

    // Made before any sheet, because NouvelleFeuille hands this one pane to each sheet it builds.
    pFenListe = new TFenListe(this);
    pFenListe->Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_VSCROLL;

    TFenDessin* feuille1 = NouvelleFeuille(1);
    // NouvelleFeuille leaves WS_VISIBLE out, so the first sheet, the one shown at start, adds it
    // here. Its tab item is made just below but joins the tab control only in SetupWindow.
    feuille1->Attr.Style |= WS_VISIBLE;
    pFenDes0 = feuille1;
    TabFenDessin[0] = feuille1;
    TabOnglets[0] = std::make_unique<TTabItem>(LabelNumero(1).c_str());
    NbFeuilles = 1;
    SetClientWindow(feuille1);
    pFenDesActive = feuille1;

    StatusBar = new TStatusBar(this, TGadget::Recessed, 0);
    GadgetCoord = new TTextGadget(0, TGadget::Recessed, TTextGadget::Centre, 10);
    StatusBar->Insert(*GadgetCoord);
    GadgetMusique = NouveauGadgetMusique(*this);
    StatusBar->Insert(*GadgetMusique);
    pVerification = std::make_unique<TVerificationContinue>(*this);
    SuitTerrainDeLAnnexe();
    SuitAppelsDeLAnnexe();
    SuitMessagesElements(*this);
    Insert(*StatusBar, Bottom);

    ControlBar = new TControlBar(this);
    ControlBar->SetGadgetFont(10);
    auto bouton = [this](int glyphe, unsigned commande) {
        ControlBar->Insert(new TButtonGadget(glyphe, commande, TButtonGadget::Command, true));
    };
    auto separateur = [this] { ControlBar->Insert(new TSeparatorGadget(LargeurSeparateur)); };
    bouton(GlyphEnregistrer, CM_ENREGISTRER);
    separateur();
    bouton(GlyphSegment, CM_SEGMENT);
    bouton(GlyphArc, CM_ARC);
    bouton(GlyphDerapage, CM_DERAPAGE);
    separateur();
    bouton(GlyphPose, CM_POSE);
    bouton(GlyphAxel, CM_AXEL);
    bouton(GlyphStop, CM_STOP);
    bouton(Glyph540, CM_540);
    separateur();
    bouton(GlyphRotationRevo, CM_ROTATIONREVO);
    bouton(GlyphSegmentRevo, CM_SEGMENTREVO);
    bouton(GlyphArcRevo, CM_ARCREVO);
    separateur();
    bouton(GlyphAjoutSynchro, CM_AJOUTSYNCHRO);
    GadgetSynchro = new TTextGadget(0, TGadget::Recessed, TTextGadget::Centre, 5, " / ");
    // A father numbered up to 999999 with a time up to a day shows whole without pushing the bar
    // past the window; room for any int would take the height of the list pane.
    GadgetSynchro->SetLongestText(FormatString("%d/%d", LongestNumSynchro, LongestTempsSynchro).c_str());
    ControlBar->Insert(*GadgetSynchro);
    bouton(GlyphSupprSynchro, CM_SUPPRSYNCHRO);
    separateur();
    bouton(GlyphAnnuler, CM_ANNULER);
    bouton(GlyphRetablir, CM_RETABLIR);
    separateur();
    bouton(GlyphCalculTemps, CM_CALCULTEMPS);
    separateur();
    bouton(GlyphAjoutCV, CM_AJOUTCV);
    separateur();
    bouton(GlyphDemo, CM_DEMO);
    separateur();
    Insert(*ControlBar, Top);
    Historique = std::make_unique<THistorique>(this);
    // Registered once Historique exists. The callback holds this frame's address, which is why the
    // destructor replaces it with an empty one.
    SurEtatRoutine([this] { SuitEtatRoutine(); });
}

TFenCadre2::~TFenCadre2() {
    // The checker and the state callback both refer to this frame, so they go before the members
    // they could reach while those are being destroyed.
    pVerification.reset();
    SurEtatRoutine({});
    // The sheets it keeps out of the table go while the frame holds them still.
    Historique.reset();
    // Cleared only while it still designates this frame's first sheet, so a value set elsewhere is
    // left alone.
    if (pFenDes0 == TabFenDessin[0])
        pFenDes0 = nullptr;
}

void TFenCadre2::SetupWindow() {
    TDecoratedFrame::SetupWindow();
    // Tab 0 goes in before AddFeuille adds its own, so the control's order matches TabOnglets. The
    // editor thus opens with two sheets, the second being the spare one.
    Onglets->Add(*TabOnglets[0]);
    AddFeuille();
    SetClientWindow(TabFenDessin[0]);
    Onglets->SetFont(FontOnglets->GetFace().c_str(), FontOnglets->GetHeight(), FontOnglets->GetWeight());
    WidenToShow(*ControlBar);
    MontreRecentes();
    MetAJourAnnulation();
    CheckMenuItem(CM_FORMESFIGURES, FormesFiguresMontrees() ? MF_CHECKED : MF_UNCHECKED);
    // The splitter and the timeline appear only now, so EvSize and PlaceFeuille test for them and
    // fall back to a plain layout until then.
    SeparateurFeuille = new TSeparateurFeuille(*this);
    Chronologie = std::make_unique<TPanneauChronologie>(*this);
    Parole = std::make_unique<TParoleAppels>();
    MontreLangue(*this);
}

// Computes the layout from the top down and keeps it in HautBarres, LargeurClient, HautListe and
// HautFeuille, which PlaceFeuille reuses for sheets made or shown later. For a 600 by 600 client
// area with a 30 pixel tool bar and a 20 pixel status bar, HautBarres is 61 and HautListe 519;
// without a splitter the sheet is 300 high, leaving 219 for the pane.
void TFenCadre2::EvSize(unsigned sizeType, const TSize& size) {
    TDecoratedFrame::EvSize(sizeType, size);
    const int hautOutils = ControlBar->GetHeightForWidth(size.cx);
    // The tabs overrun the client area by 2 pixels on each side: a width of 600 gives a control
    // from -2 to 602.
    Onglets->MoveWindow(-2, hautOutils, size.cx + 4, HauteurOngletsPlaces);
    HautBarres = hautOutils + HauteurOngletsPlaces;
    LargeurClient = size.cx;
    HautListe = size.cy - StatusBar->GetHeight() - HautBarres;
    HautFeuille = SeparateurFeuille ? SeparateurFeuille->HauteurFeuille(LargeurClient) : LargeurClient / 2;
    // Hidden sheets are placed too, so they already have the right size when a tab brings them up.
    for (int i = 0; i < NbFeuilles; ++i)
        PlaceFeuille(TabFenDessin[i]);
    if (SeparateurFeuille)
        SeparateurFeuille->Place(HautBarres + HautFeuille, LargeurClient);
    // The height is held at 0 when the window is too low for the sheet, as the subtraction would
    // then go negative.
    if (Chronologie)
        Chronologie->Place(0, HautBarres + HautFeuille, LargeurClient, std::max(0, HautListe - HautFeuille));
    else
        pFenListe->MoveWindow(0, HautBarres + HautFeuille, LargeurClient, std::max(0, HautListe - HautFeuille));
    pFenListe->Invalidate();
    pFenListe->Show(SW_SHOW);
    if (pFenDesActive)
        pFenDesActive->Invalidate();
}

bool TFenCadre2::CanClose() {
    // Taking the focus from a property bar applies its pending edit, which may be the only change.
    if (pFenDesActive)
        pFenDesActive->SetFocus();
    // A modified routine gets the save question alone; only an unmodified one gets the plain
    // confirmation, so the user answers a single box.
    if (RoutineModifiee()) {
        if (!AccepteAbandonModifications())
            return false;
    } else if (MessageBox(this, Traduit("Message", "Fermeture Définitive ?").c_str(), "CV",
                          MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
        return false;
    }
    // Reached once nothing can refuse the closing any more, so a cancelled close leaves the demo
    // open.
    if (pFenAppDemo)
        pFenAppDemo->FermeDemo();
    return true;
}

bool TFenCadre2::EvCommand(unsigned id) {
    // A copy of the list, not a reference: OuvrirNomme receives one of its strings and may remove
    // that path from the recent files while still using it.
    const std::vector<std::string> recentes = TRecentFiles::List();
    // The identifier encodes the position in the list: with three recent routines,
    // CM_ROUTINERECENTE + 1 opens recentes[1], and CM_ROUTINERECENTE + 3 is not taken here.
    if (id >= CM_ROUTINERECENTE && id < CM_ROUTINERECENTE + recentes.size()) {
        OuvrirNomme(recentes[id - CM_ROUTINERECENTE]);
        return true;
    }
    if (id == CM_CHRONOLOGIE && Chronologie) {
        Chronologie->Bascule();
        return true;
    }
    if (id == CM_AJOUTERAPPEL && Chronologie) {
        Chronologie->AjouteAppelALaTete();
        return true;
    }
    if (TrtLangue(*this, id))
        return true;
    return TDecoratedFrame::EvCommand(id);
}

// True means the caller may replace or close the routine: nothing was unsaved, the save succeeded,
// or the user gave the changes up.
bool TFenCadre2::AccepteAbandonModifications() {
    if (!RoutineModifiee())
        return true;
    // With no slash, find_last_of returns npos and adding 1 wraps to 0, so the whole name is kept;
    // "a/b/c" gives "c".
    const std::string nom =
        FichierRoutine.empty() ? "sans nom" : FichierRoutine.substr(FichierRoutine.find_last_of('/') + 1);
    const std::string question = FormatString(
        Traduit("Message", "La routine « %s » a des modifications non enregistrées.\nLes enregistrer ?")
            .c_str(),
        nom.c_str());
    switch (
        MessageBoxEnregistrer(this, question.c_str(), Traduit("Message", "Dessin Trajectoires").c_str())) {
    case IDYES:
        pFenDesActive->Enregistrer();
        // A save cancelled or refused keeps the changes, and the routine with them.
        return !RoutineModifiee();
    case IDNO:
        return true;
    // Cancelling or dismissing the box counts as a refusal.
    default:
        return false;
    }
}

// Readability is checked before the save question, so nobody is asked to give up changes for a
// file that cannot be opened. An unreadable path also leaves the recent files.
void TFenCadre2::OuvrirNomme(const std::string& chemin) {
    const std::string raison = PourquoiIlisible(chemin);
    if (!raison.empty()) {
        MessageBox(this,
                   FormatString(Traduit("Message", "Impossible d'ouvrir « %s » : %s.").c_str(),
                                chemin.c_str(), raison.c_str())
                       .c_str(),
                   Traduit("Message", " Ouvrir routine").c_str(), MB_OK | MB_ICONEXCLAMATION);
        TRecentFiles::Remove(chemin);
        MontreRecentes();
        return;
    }
    if (!AccepteAbandonModifications())
        return;
    pFenDesActive->OuvrirRoutine(chemin);
}

void TFenCadre2::OuvrirRecuperation(const std::string& copie, const std::string& dossierFigures,
                                    const std::string& original, const std::string& empreinte) {
    pFenDesActive->OuvrirRoutine(copie, dossierFigures, original);
    // From here the routine goes by the original's path rather than the copy's. It may be empty
    // for a routine that was never saved, which the caption and the sidecar reading below allow
    // for.
    FichierRoutine = original;
    EmpreinteRoutine = {original, empreinte};
    // The copy holds the routine and its sidecar as they were (calls, tempo, field); without one, they
    // are still the original's.
    if (!original.empty())
        AnnexeRoutine.Lit(original);
    if (std::string annexe; LitFichier(dossierFigures + "/" + TAnnexeRoutine::NomDansCopie, annexe))
        AnnexeRoutine.Reprend(annexe);
    SetCaption(
        original.empty()
            ? Traduit("Message", "Dessin Trajectoires").c_str()
            : FormatString(Traduit("Message", "Dessin Trajectoires : %s").c_str(), original.c_str()).c_str());
    // SuitEtatRoutine lists whatever FichierRoutine names when the routine is unmodified, so
    // opening the copy may have put it among the recent files.
    TRecentFiles::Remove(copie);
    MontreRecentes();
    // What was recovered counts as unsaved from the start. The history must also forget any saved
    // mark SuitEtatRoutine set while the copy was being opened, or an undo could come back to a
    // state taken for the saved one.
    MarqueModification();
    Historique->OublieEnregistrement();
}

void TFenCadre2::SuitEtatRoutine() {
    SetModifiedMark(RoutineModifiee());
    // Saved or read: the state the stack is in is the one without unsaved changes.
    if (!RoutineModifiee() && Historique && !THistorique::EnCours())
        Historique->MarqueEnregistre();
    // The menu is rebuilt only when Add returns true.
    if (!RoutineModifiee() && !FichierRoutine.empty() && TRecentFiles::Add(FichierRoutine))
        MontreRecentes();
}

// The items are numbered from CM_ROUTINERECENTE in list order, and EvCommand turns the identifier
// back into an index of that list. Any change to TRecentFiles must be followed by this call, or an
// item would open another routine than the one it shows.
void TFenCadre2::MontreRecentes() {
    SetEndPopup(A_TRADUIRE("Menu", "&Fichier"), A_TRADUIRE("Menu", "Routines &récentes"), CM_ROUTINERECENTE,
                TRecentFiles::List());
}

void TFenCadre2::TabSelChange() {
    const int s = Onglets->GetSel();
    // Covers an absent selection and a tab whose sheet is already active, so a selection made by
    // the code after ActiveFeuille would change nothing here.
    if (s < 0 || s >= NbFeuilles || TabFenDessin[s] == pFenDesActive)
        return;
    // Taking the focus away from a property bar applies its pending edit.
    if (pFenDesActive)
        pFenDesActive->SetFocus();
    ActiveFeuille(TabFenDessin[s]);
    MontreBarres();
    pFenDesActive->SetFocus();
}

// Appends a sheet without activating it or recording a history step: with 2 sheets, the new one
// takes index 2 and number 3. Returns false when the table is full.
bool TFenCadre2::AddFeuille() {
    if (NbFeuilles >= NbMaxFeuilles)
        return false;
    const int num = NbFeuilles + 1;
    TabFenDessin[NbFeuilles] = NouvelleFeuille(num);
    TabOnglets[NbFeuilles] = std::make_unique<TTabItem>(LabelNumero(num).c_str());
    Onglets->Add(*TabOnglets[NbFeuilles]);
    ++NbFeuilles;
    return true;
}

void TFenCadre2::InsereFeuille() {
    if (NbFeuilles >= NbMaxFeuilles) {
        pFenDesActive->MessageErreur(
            Traduit("Message", "insertion impossible : 200 feuilles au plus").c_str());
        return;
    }
    // Opened before the first change, because the step copies the state it will restore, and after
    // the refusal above, so a full table leaves no step.
    TEtape etape(A_TRADUIRE("Etape", "insertion de feuille"), pFenDesActive);
    // The active sheet's number is also the index just after it, where the new sheet goes.
    const int k = pFenDesActive->NumFeuille;
    TFenDessin* feuille = NouvelleFeuille(k + 1);
    auto onglet = std::make_unique<TTabItem>(LabelNumero(k + 1).c_str());
    Onglets->Add(*onglet);
    // Goes from the end down so that no entry is overwritten before it has moved. With 4 sheets
    // and the second active, k is 2: sheets 4 and 3 move to indices 4 and 3 and become numbers 5
    // and 4, leaving index 2 free. The limit tested above keeps i + 1 inside the table.
    for (int i = NbFeuilles - 1; i >= k; --i) {
        TabFenDessin[i + 1] = TabFenDessin[i];
        TabFenDessin[i + 1]->SetNum(i + 2);
        TabOnglets[i + 1] = std::move(TabOnglets[i]);
    }
    TabFenDessin[k] = feuille;
    TabOnglets[k] = std::move(onglet);
    ++NbFeuilles;

    // Comes after NbFeuilles is raised, since ActiveFeuille hides only the sheets below that count
    // and the last one has just moved up.
    ActiveFeuille(feuille);
    Onglets->SetSel(k);
    TabFenDessin[k - 1]->MetAJourOnglets();
    MarqueModification();
}

void TFenCadre2::SupprFeuille() {
    SupprFeuille(pFenDesActive->NumFeuille);
}

// Deletes sheet n, counted from 1, with its elements, unless a kite's trajectory starts on it. The
// selection pointers are cleared first, as they could designate elements about to be deleted.
void TFenCadre2::SupprFeuille(int n) {
    TFenDessin::pEltCourant = nullptr;
    TFenDessin::pEltCourant2 = nullptr;
    TFenDessin::pEltSel = nullptr;
    if (n < 1 || n > NbFeuilles)
        return;
    TFenDessin* supprimee = TabFenDessin[n - 1];

    for (int k = 0; k < nbCV; ++k) {
        if (SurFeuille(static_cast<TElt*>(TabLElt[k].Init2()), supprimee)) {
            pFenDesActive->MessageErreur(
                Traduit("Message", "suppression impossible : début de trajectoire").c_str());
            return;
        }
    }
    // The only sheet left holds no start point, hence no element: there is nothing to delete.
    if (NbFeuilles == 1)
        return;

    // The step is taken on the sheet being deleted, which need not be the active one, so that its
    // elements are the ones copied.
    TEtape etape(A_TRADUIRE("Etape", "suppression de feuille"), supprimee);
    // The synchronisation father must not outlive its element, and the tool bar shows its number
    // and time, so both are reset together.
    if (SurFeuille(TFenDessin::pEltSynchro, supprimee)) {
        TFenDessin::pEltSynchro = nullptr;
        GadgetSynchro->SetText(" / ");
    }
    for (int k = 0; k < nbCV; ++k) {
        TElt* e = static_cast<TElt*>(TabLElt[k].Init2());
        while (e) {
            // Read before Supprime, after which e can no longer be relied on to lead to the next
            // element.
            TElt* suivant = e->GetEltSuivant();
            if (SurFeuille(e, supprimee))
                e->Supprime();
            e = suivant;
        }
    }

    // The sheet before takes over or, when the first goes, the second, which exists because a
    // single sheet has already been turned away. Activating it while the table is still whole lets
    // ActiveFeuille hide the deleted sheet.
    TFenDessin* nouvelle = n > 1 ? TabFenDessin[n - 2] : TabFenDessin[1];
    ActiveFeuille(nouvelle);

    // Held apart so the item stays alive until the tab control has dropped its tab. With 4 sheets
    // and n = 2, sheets 3 and 4 then move to indices 1 and 2 as numbers 2 and 3, and index 3 is
    // emptied.
    std::unique_ptr<TTabItem> onglet = std::move(TabOnglets[n - 1]);
    for (int i = n; i < NbFeuilles; ++i) {
        TabFenDessin[i - 1] = TabFenDessin[i];
        TabFenDessin[i - 1]->SetNum(i);
        TabOnglets[i - 1] = std::move(TabOnglets[i]);
    }
    --NbFeuilles;
    TabFenDessin[NbFeuilles] = nullptr;
    if (pFenDes0 == supprimee)
        pFenDes0 = TabFenDessin[0];
    // An undo brings the same window back.
    Historique->RetireFeuille(supprimee);
    Onglets->Delete(n - 1);
    onglet.reset();
    // Read after the renumbering: when sheet 1 goes, the former second sheet now has number 1 and
    // selects tab 0.
    Onglets->SetSel(pFenDesActive->NumFeuille - 1);
    // Deleting the spare sheet must not leave the routine without one.
    if (FeuilleOccupee(TabFenDessin[NbFeuilles - 1]))
        AddFeuille();
    MontreBarres();

    pFenDesActive->MetAJourOnglets();
    pFenDesActive->SetFocus();
    MarqueModification();
}

// Replaces the whole table with the given sheets, in their order, reusing the windows as they are.
// The list must not be empty, since index 0 becomes pFenDes0 and, if the active sheet leaves, the
// active one. Sheets beyond NbMaxFeuilles are ignored.
void TFenCadre2::MetFeuilles(const std::vector<TFenDessin*>& feuilles) {
    std::vector<TFenDessin*> sortantes;
    // The leaving sheets are noted before the table is overwritten, which is the last place they
    // are listed.
    for (int i = 0; i < NbFeuilles; ++i)
        if (std::find(feuilles.begin(), feuilles.end(), TabFenDessin[i]) == feuilles.end())
            sortantes.push_back(TabFenDessin[i]);
    const int nb = std::min(static_cast<int>(feuilles.size()), NbMaxFeuilles);
    for (int i = 0; i < NbMaxFeuilles; ++i) {
        TabFenDessin[i] = i < nb ? feuilles[static_cast<std::size_t>(i)] : nullptr;
        if (i < nb)
            TabFenDessin[i]->SetNum(i + 1);
    }
    // At most one of these two loops runs. Going from 3 sheets to 5 adds tabs 3 and 4; going from
    // 5 to 3 deletes tab 4 then tab 3, from the end so that the remaining indices stay valid.
    for (int i = NbFeuilles; i < nb; ++i) {
        TabOnglets[i] = std::make_unique<TTabItem>(LabelNumero(i + 1).c_str());
        Onglets->Add(*TabOnglets[i]);
    }
    for (int i = NbFeuilles - 1; i >= nb; --i) {
        Onglets->Delete(i);
        TabOnglets[i].reset();
    }
    NbFeuilles = nb;
    NumeroteOnglets(1);
    pFenDes0 = TabFenDessin[0];
    if (std::find(sortantes.begin(), sortantes.end(), pFenDesActive) != sortantes.end())
        ActiveFeuille(TabFenDessin[0]);
    // Handed over last, once neither the table, pFenDes0 nor pFenDesActive designates them.
    for (TFenDessin* s : sortantes)
        Historique->RetireFeuille(s);
}

// The sheet must already be in the table with its number up to date, since the tab is chosen from
// NumFeuille. With barres false the property bars stay as they are.
void TFenCadre2::MontreFeuille(TFenDessin* s, bool barres) {
    if (s != pFenDesActive)
        ActiveFeuille(s);
    if (barres)
        MontreBarres();
    Onglets->SetSel(s->NumFeuille - 1);
    s->ApresHistorique();
}

void TFenCadre2::MetAJourAnnulation() {
    // Lets the menus be refreshed before the constructor has made the history.
    if (!Historique)
        return;
    const QUndoStack& pile = Historique->Pile();
    const std::string annuler = pile.canUndo()
                                    ? Traduit("Menu", "&Annuler : ") + pile.undoText().toStdString()
                                    : Traduit("Menu", "&Annuler dernière action");
    const std::string retablir = pile.canRedo()
                                     ? Traduit("Menu", "&Rétablir : ") + pile.redoText().toStdString()
                                     : Traduit("Menu", "&Rétablir");
    SetMenuText(CM_ANNULER, annuler.c_str());
    SetMenuText(CM_RETABLIR, retablir.c_str());
    EnableMenuItem(CM_ANNULER, pile.canUndo());
    EnableMenuItem(CM_RETABLIR, pile.canRedo());
}

// Every open bar goes, not only the previous active sheet's: after an insertion the pane still
// shows the bars of the sheet before.
void TFenCadre2::MontreBarres() {
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            e->CloseBD();
    pFenDesActive->OpenBD();
}

// Returns to the first sheet but, unlike TabSelChange, leaves the focus and the property bars
// alone.
void TFenCadre2::SetClientFenDes() {
    ActiveFeuille(TabFenDessin[0]);
    Onglets->SetSel(0);
}

// Here i is an index from 0, whereas NumeroteOnglets and SetLabelsOnglets take a sheet number from
// 1. The label is stored in the item and then sent to the control, so the two stay in step.
void TFenCadre2::SetLabelOnglet(const char* label, int i) {
    if (i < 0 || i >= NbFeuilles)
        return;
    TabOnglets[i]->SetLabel(label);
    Onglets->SetItem(i, *TabOnglets[i]);
}

// Gives the tabs from sheet n on their bare number: with 4 sheets and n = 3, the labels are "3 - "
// and "4 - ".
void TFenCadre2::NumeroteOnglets(int n) {
    std::vector<std::string> labels;
    for (int i = n; i <= NbFeuilles; ++i)
        labels.push_back(LabelNumero(i));
    SetLabelsOnglets(n, labels);
}

void TFenCadre2::SetLabelsOnglets(int n, const std::vector<std::string>& labels) {
    if (n < 1)
        return;
    std::vector<const TTabItem*> items;
    // Stops at the shorter of the remaining sheets and the labels. With 4 sheets, n = 3 and three
    // labels, sheets 3 and 4 are relabelled and the third label is dropped.
    for (int i = n; i <= NbFeuilles && i - n < static_cast<int>(labels.size()); ++i) {
        TabOnglets[i - 1]->SetLabel(labels[static_cast<std::size_t>(i - n)].c_str());
        items.push_back(TabOnglets[i - 1].get());
    }
    // One call for the whole run of tabs, starting at index n - 1. The items remain owned by
    // TabOnglets.
    Onglets->SetItems(n - 1, items);
}

// Builds a sheet without entering it in the table; the caller stores it and adjusts the numbers
// and tabs.
TFenDessin* TFenCadre2::NouvelleFeuille(int num) {
    TFenDessin* feuille = new TFenDessin(this, pFenListe, num);
    // Only the active sheet is shown; the others wait hidden under it.
    feuille->Attr.Style = WS_CHILD | WS_CLIPSIBLINGS;
    // The sheet made in the constructor comes before the frame has a window; later ones must
    // create theirs here.
    if (IsWindow())
        feuille->Create();
    PlaceFeuille(feuille);
    return feuille;
}

void TFenCadre2::ActiveFeuille(TFenDessin* s) {
    for (int i = 0; i < NbFeuilles; ++i)
        if (TabFenDessin[i] != s)
            TabFenDessin[i]->Show(SW_HIDE);
    s->Show(SW_SHOW);
    pFenDesActive = s;
    SetClientWindow(s);
    // Placed after SetClientWindow, so that this layout has the last word on the sheet's
    // rectangle.
    PlaceFeuille(s);
}

// A sheet made smaller by the splitter keeps its 2:1 aspect, centred.
void TFenCadre2::PlaceFeuille(TFenDessin* s) {
    // At full height the client width is used as it is, because doubling would lose a pixel on odd
    // widths: 601 gives a height of 300, and twice that only 600. With a width of 600 and a height
    // cut to 200, the sheet is 400 wide and starts at x = 100.
    const int largeur = HautFeuille == LargeurClient / 2 ? LargeurClient : 2 * HautFeuille;
    s->MoveWindow((LargeurClient - largeur) / 2, HautBarres, largeur, HautFeuille);
    // A sheet made since lies over the splitter's strip.
    if (SeparateurFeuille)
        SeparateurFeuille->raise();
}
