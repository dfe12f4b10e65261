#pragma once

#include <functional>
#include <memory>
#include <string>

#include "demo3d/TFeuilleDemo.h"
#include "elements/EltsFeuille.h"
#include "elements/TFeuille.h"
#include "files/FichierTexte.h"
#include "model/TPointf.h"
#include "platform/owl/TWindow.h"
#include "platform/win/TDC.h"

class TElt;
class TFenCadre2;
class TFenListe;
class TImpression;
class TImprimante;
class TListeCV;

// The value of TFenDessin::Fonction outside the drawing tools and the synchronisation modes:
// clicks select and drag elements.
inline constexpr int ModeEdition = 300;

// The drawing window of one sheet: maps the flight area (x -100..100, y 0..100) onto its client
// area or onto a printed cell, and paints the elements of every kite that lie on its sheet.
class TFenDessin : public TWindow, public TFeuille, public TFeuilleDemo {
public:
    TFenDessin(TFenCadre2* cadre, TFenListe* liste, int num);
    ~TFenDessin() override;

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    void SetEchelle(TDC& dc) override;
    TPoint LPtoDP(const TPointf& p) const override;
    TPointf DPtoLP(const TPoint& p) const;
    void DessinAxes(TDC& dc);
    void SetNum(int num) { NumFeuille = num; }

    // Status-line error report: "!!!! <text>" cut to 160 characters, with the default beep.
    void MessageErreur(const char* texte) override;
    // The timeline follows what changes on the sheets.
    void InvalidateRect(const TRect& rect, bool erase = true) override;
    TWindow* Fenetre() override { return this; }
    TElt* GetEltCourant() const override { return pEltCourant; }
    TElt* GetEltCourant2() const override { return pEltCourant2; }
    TElt* GetEltSynchro() const override { return pEltSynchro; }
    bool IsImpression() const override;
    float GetEchIE() const override { return EchIE; }
    bool IsFormesFigures() const override;
    int GetCVCarnet() const override;
    // The bar of elt's kind in the list pane, created hidden; null when this sheet is not the
    // active one or the kind has no bar.
    TBD* CreeBD(TElt& elt) override;

    // Restores a link recorded as (kite number, list position) of the parent.
    static void Synchronise(TElt* e, int cvPere, TListeCV* listes, int indexPere, TFenDessin* feuille);

    // Commands and the sheet's place in the frame.
    void Trt_Menu(unsigned id);
    bool EvCommand(unsigned id) override;
    void MetAJourOnglets();
    void OpenBD();
    void CloseBD();
    // The elements of kite k on this sheet, in the kite's order, taken again from the kite lists
    // when they changed.
    const std::vector<TElt*>& EltsDuCV(int k);
    void Demo() override;
    void DebutEdition(const char* nom) override;
    void FinEdition() override;

    // Undo (command 333) and redo (340) of the history's steps, copy (336) and paste (337).
    void Undo();
    void Redo();
    void ParcourtHistorique(bool retablir);
    // After an undo or a redo shown on this sheet: its paint, the list pane, the tabs' times.
    void ApresHistorique();
    void Copier();
    void Coller();
    // Commands 253, 304, 306, 307, 308, 310 and 320: a manoeuvre before the current element, at
    // its start point.
    void InsereSurPlace(unsigned id);
    // Command 302.
    void AjoutCV();
    // The Delete key: the selected range or element.
    void Suppr();
    void Suppr(TDC& dc, TElt* e);

    // Routine and figure files (files/).
    // An empty routine in place of the one being edited, once its unsaved changes are settled.
    void Nouveau();
    void Ouvrir();
    void Enregistrer();
    void EnregistrerSous();
    void EnregistrerFeuille();
    void EnregistrerSelection();
    // The timing sheet (CSV) of the routine, its times brought up to date first.
    void ExporterMinutage();
    // The pilots' flight books (PDF), behind a progress dialog that can cancel.
    void ExporterCarnets();
    void OuvrirMusique();
    // Inserts the sheets of a routine file after the active one and splices its kites into the
    // routine's (command 261).
    void OuvrirFeuille();
    // Reads one line of the file being inserted into the scratch kite lists listes, as the open
    // command reads a line of a routine: a damaged line is mended or skipped, changing nothing.
    TLigneLue CreeElementInsere(const char* ligne, TListeCV* listes);
    // Commands 256 to 259: prints the routine's sheets nbParPage to a page.
    void Imprimer(int nbParPage);
    // The print preview of the same pages.
    void Apercu(int nbParPage);
    // The elements of a figure file, in a new list the caller owns; empty when it cannot be read.
    TListeCV* OuvrirFigure(const char* nom, std::string* octets = nullptr) override;
    // Replaces the routine by the file chemin, as "Ouvrir" does once a file is chosen. A recovery
    // copy gives the folder where it keeps its figures, and the routine it is a copy of, beside
    // which a music named by a relative path is looked for.
    void OuvrirRoutine(const std::string& chemin, const std::string& dossierFigures = {},
                       const std::string& original = {});
    // Reads one line into the routine (liste null) or into the figure list liste; false for a
    // damaged line, which changes nothing.
    bool CreeElement(const char* ligne, TListeCV* liste);

    // Construction, selection and editing with the mouse and the keyboard.
    void EvLButtonDown(unsigned modKeys, const TPoint& point) override;
    // A quick second click is one more click.
    void EvLButtonDblClk(unsigned modKeys, const TPoint& point) override;
    void EvMouseMove(unsigned modKeys, const TPoint& point) override;
    void EvMouseLeave() override;
    void EvLButtonUp(unsigned modKeys, const TPoint& point) override;
    void EvRButtonDown(unsigned modKeys, const TPoint& point) override;
    void EvChar(unsigned key, unsigned repeatCount, unsigned flags) override;
    void EvKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    // Commands 301, 305, 309, 311 and 312.
    void ChoisitOutil(unsigned id);
    void Echap();
    // The next element of the drawing tool, ending at p; false when none was made.
    bool CreerElt(const TPoint& p);
    void ModifElt(TDC& dc, TElt* e, const TPointf& p);
    bool ClicSelection(TDC& dc, const TPoint& p);
    bool ModifieSelection(TDC& dc, unsigned flags, TElt* e);
    bool EtendSelection(TDC& dc, TElt* e);
    // The step of the drag that the press starts, once.
    void OuvreGlisse();

    // The view on screen: zoom about a device point, pan by device pixels, every element of the
    // sheet in view, and the normal size (the flight area as printed, which printing always uses).
    void TrtVue(unsigned id);
    bool EvMouseWheel(unsigned modKeys, const TPoint& delta, const TPoint& point) override;
    void ZoomAutour(const TPoint& d, float facteur);
    void Deplace(int dx, int dy);
    void ToutVoir();
    void TailleNormale();
    bool EstTailleNormale() const;
    // The logical point under a device point, not snapped.
    TPointf PointVue(const TPoint& d) const;

    // Synchronisation and time update: commands 330, 331, 332, 334 and 335.
    void Trt_Synchro(unsigned id);
    bool PreleveSynchro();
    void SupprSynchro(TElt* e);
    void MiseAJourV(TElt* e, bool suite, bool amont);
    void MiseAJourVTotale();

    TFenCadre2* pFenCadre;
    TFenListe* pFenListe;
    float EchelleX = 0.0f;
    float EchelleY = 0.0f;
    TPoint OrigineFenetre;
    int NbSynchro = 0;
    int TempsFinFeuille = 0;
    // The view: zoom factor (1 at the normal size) and the logical point at the window's top
    // left; the origin's part beyond OrigineFenetre's whole units, 0 at the normal size.
    float ZoomVue = 1.0f;
    TPointf OrigineVue{-112.0f, 102.0f};
    TPointf FractionOrigine{0.0f, 0.0f};

    // Editing state shared by every sheet.
    static int Fonction;
    static int Etape;
    static TElt* pEltCourant;
    static TElt* pEltCourant2;
    static TElt* pEltSel;
    static TElt* pEltSynchro;
    static int nCV;
    static TPoint PointClic;
    static bool MAJPermanente;
    static bool MAJUp;
    static TImpression Imp;
    // Created by the first sheet window.
    static std::unique_ptr<TImprimante> Printer;
    static float EchIE;
    // Last snapped mouse point: moves within the same logical unit are ignored.
    static TPoint DernierPointSouris;
    // Puts the shared editing state back to its start values (used when the routine is replaced).
    static void ReinitialiseEdition();

private:
    // The step of the element following the mouse is open (from its creation to the click that
    // fixes it), and the step of a drag (from the press to the release).
    static bool DessinOuvert;
    static bool GlisseOuvert;
    // Tries test on every element once, from depart through the end of its kite, the following
    // kites (wrapping) and back to depart; answers the first that passes, or null.
    static TElt* RechercheCyclique(TElt* depart, const std::function<bool(TElt*)>& test);
    // Where the left button's search starts: the current element, or kite 0's first element.
    static TElt* DepartRecherche();
    // Drawing on the last sheet appends an empty one after it; false when the table is full.
    bool GardeFeuilleDeReserve();
    // The cursor of the active mode, on every sheet.
    void MetCurseur();
    // Mode 330 and 331 clicks.
    void ClicAjoutSynchro(TDC& dc, const TPoint& point);
    void ClicSupprSynchro(TDC& dc, const TPoint& point);
    // The element a click at the device point takes in those modes, or null.
    TElt* EltSynchroSous(TDC& dc, const TPoint& point);
    // In those modes the element a click would take is drawn over a halo while the mouse is on
    // the sheet: MontreSurvol finds it again (after a move, a click or a change of mode) and
    // repaints what changed, PeintSurvol draws the halo under the elements.
    void MontreSurvol();
    void PeintSurvol(TDC& dc);
    TElt* pEltSurvol = nullptr;
    TRect RectSurvol;
    TPoint PointSurvol;
    bool SourisSurFeuille = false;
    // Paints e when it lies on this sheet and its drawing meets what is being repainted; marge
    // widens the rectangle it is remembered to cover by what is drawn around it.
    void PaintSiVisible(TDC& dc, TElt* e, bool enSelection, int marge = 0);
    // The current element, then the elements of the selected range before it, each with whether
    // it is drawn as part of the selection.
    void PourEltsMarques(const std::function<void(TElt*, bool)>& f);
    // The current element and the selected range stand out from the grid over a light halo,
    // painted under every element.
    void PeintSurlignage(TDC& dc);
    // A marked element over its halo: the gaps of its dotted pen show the halo, not white.
    void PaintMarque(TDC& dc, TElt* e, bool enSelection);

    // The sheet mapping of the zoomed or panned view.
    void PoseVue(TDC& dc, const TRect& client);
    // Device units per logical unit of the view on each axis.
    float EchelleVueX() const;
    float EchelleVueY() const;

    // The elements of this sheet, kite by kite.
    TEltsFeuille EltsPeints;
};
