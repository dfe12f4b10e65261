#pragma once

#include <memory>

#include "platform/owl/TDecoratedFrame.h"

class TControlBar;
class TFenDessin;
class TFenListe;
class TFont;
class TStatusBar;
class TTabControl;
class TTabItem;
class TTextGadget;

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
    bool CanClose() override;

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

    TFenListe* pFenListe;
    TStatusBar* StatusBar;
    TControlBar* ControlBar;
    TTabControl* Onglets;
    TTextGadget* GadgetCoord;
    TTextGadget* GadgetSynchro;
    TFenDessin* TabFenDessin[NbMaxFeuilles] = {};
    std::unique_ptr<TTabItem> TabOnglets[NbMaxFeuilles];
    int NbFeuilles = 0;
    TFenDessin* pFenDesActive = nullptr;
    int HautBarres = 0;
    int LargeurClient = 0;
    int HautListe = 0;
    std::unique_ptr<TFont> FontOnglets;

private:
    TFenDessin* NouvelleFeuille(int num);
    // Hides every sheet, then shows s and makes it the active sheet and the client window.
    void ActiveFeuille(TFenDessin* s);
    void PlaceFeuille(TFenDessin* s);
};
