#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/owl/TDecoratedFrame.h"

class TControlBar;
class TFenDessin;
class TFenListe;
class TFont;
class TPanneauChronologie;
class TParoleAppels;
class TSeparateurFeuille;
class THistorique;
class TStatusBar;
class TTabControl;
class TTabItem;
class TTextGadget;
class TVerificationContinue;

inline constexpr int NbMaxFeuilles = 200;
inline constexpr int IdOnglets = 1000;

// The editor's main window: tool bar, one tab per sheet, the active sheet's drawing window, the
// list pane of its elements' property bars below it, and the status bar.
class TFenCadre2 : public TDecoratedFrame {
public:
    explicit TFenCadre2(TWindow* parent);
    ~TFenCadre2() override;

    void SetupWindow() override;
    void EvSize(unsigned sizeType, const TSize& size) override;
    // With unsaved changes, the question whether to save them; otherwise "Fermeture Définitive ?".
    bool CanClose() override;
    bool EvCommand(unsigned id) override;

    // Before the routine being edited is closed or replaced: true when nothing is unsaved, when
    // the user does not want the changes, or once they are saved; false when the user keeps them.
    bool AccepteAbandonModifications();
    // Opens a routine named by the user outside the dialog (command line, recent routines): a
    // path that cannot be read is reported with the reason, and the routine stays; unsaved
    // changes are asked about first.
    void OuvrirNomme(const std::string& chemin);
    // Opens the recovery copy of unsaved work as the routine of the file original (empty for a
    // routine never saved), with its changes still to save.
    // The recovery copy copie, with its figures in dossierFigures, as the unsaved routine of the
    // file original, which was in the state empreinte when last read or written.
    void OuvrirRecuperation(const std::string& copie, const std::string& dossierFigures, const std::string& original,
                            const std::string& empreinte);

    void TabSelChange();
    // Appends a sheet without activating it; false when the table is full.
    bool AddFeuille();
    // Inserts a sheet after the active one and activates it; refused when the table is full.
    void InsereFeuille();
    void SupprFeuille();
    void SupprFeuille(int n);
    void SetClientFenDes();
    // Relabels tab i (0-based).
    void SetLabelOnglet(const char* label, int i);
    // Labels the tabs of sheets n to NbFeuilles "<number> - ".
    void NumeroteOnglets(int n);
    // Labels the tabs of sheets n onward, one label each, the tab bar laid out once.
    void SetLabelsOnglets(int n, const std::vector<std::string>& labels);

    // The sheets' table becomes feuilles (an undo or a redo of sheets inserted or deleted): the
    // windows leaving it go to the history, the tabs follow.
    void MetFeuilles(const std::vector<TFenDessin*>& feuilles);
    // Activates s after an undo or a redo: its tab, its bars (barres; otherwise those it shows
    // stay), every tab's time.
    void MontreFeuille(TFenDessin* s, bool barres);
    // The texts of "Annuler" and "Rétablir" name the step they take back or make again, and are
    // greyed when there is none.
    void MetAJourAnnulation();

    std::unique_ptr<THistorique> Historique;
    TFenListe* pFenListe;
    TStatusBar* StatusBar;
    TControlBar* ControlBar;
    TTabControl* Onglets;
    TTextGadget* GadgetCoord;
    TTextGadget* GadgetSynchro;
    TTextGadget* GadgetMusique = nullptr;
    TFenDessin* TabFenDessin[NbMaxFeuilles] = {};
    std::unique_ptr<TTabItem> TabOnglets[NbMaxFeuilles];
    int NbFeuilles = 0;
    TFenDessin* pFenDesActive = nullptr;
    int HautBarres = 0;
    int LargeurClient = 0;
    int HautListe = 0;
    // The active sheet's height: half the client width unless the splitter under it was raised.
    int HautFeuille = 0;
    std::unique_ptr<TFont> FontOnglets;
    // The splitter under the sheet, a child of the client area; made with the window.
    TSeparateurFeuille* SeparateurFeuille = nullptr;
    // The timeline pane under the list pane; made with the window.
    std::unique_ptr<TPanneauChronologie> Chronologie;
    // The live check and the findings shown of the last check.
    std::unique_ptr<TVerificationContinue> pVerification;
    // The calls said for the demonstration.
    std::unique_ptr<TParoleAppels> Parole;

private:
    TFenDessin* NouvelleFeuille(int num);
    // The caption's mark of unsaved changes and the recent routines follow the routine's state.
    void SuitEtatRoutine();
    void MontreRecentes();
    // Hides every sheet, then shows s and makes it the active sheet and the client window.
    void ActiveFeuille(TFenDessin* s);
    // The pane shows the bars of the active sheet's elements, and no others.
    void MontreBarres();
    void PlaceFeuille(TFenDessin* s);
};
