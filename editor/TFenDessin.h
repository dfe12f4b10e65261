#pragma once

#include "elements/TPointf.h"
#include "platform/owl/TWindow.h"
#include "platform/win/TDC.h"

class TElt;
class TFenCadre2;
class TFenListe;
class TImpression;
class TListeCV;

// The drawing window of one sheet: maps the flight area (x -100..100, y 0..100) onto its client
// area or onto a printed cell, and paints the elements of every kite that lie on its sheet.
class TFenDessin : public TWindow {
public:
    TFenDessin(TFenCadre2* cadre, TFenListe* liste, int num);
    ~TFenDessin() override;

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    void SetEchelle(TDC& dc);
    TPoint LPtoDP(const TPointf& p) const;
    TPointf DPtoLP(const TPoint& p) const;
    void DessinAxes(TDC& dc);
    void SetNum(int num) { NumFeuille = num; }

    // Status-line error report: "!!!! <text>" cut to 160 characters, with the default beep.
    void MessageErreur(const char* texte);

    // Restores a link recorded as (kite number, list position) of the parent.
    static void Synchronise(TElt* e, int cvPere, TListeCV* listes, int indexPere, TFenDessin* feuille);

    // Commands and the sheet's place in the frame.
    void Trt_Menu(unsigned id);
    bool EvCommand(unsigned id) override;
    void MetAJourOnglets();
    void OpenBD();
    void CloseBD();
    void MAJUnDo();
    void Demo();

    TFenCadre2* pFenCadre;
    TFenListe* pFenListe;
    float EchelleX = 0.0f;
    float EchelleY = 0.0f;
    TPoint OrigineFenetre;
    int NbSynchro = 0;
    int NumFeuille;
    int TempsFinFeuille = 0;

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
    static float EchIE;
    // Puts the shared editing state back to its start values (used when the routine is replaced).
    static void ReinitialiseEdition();
};
