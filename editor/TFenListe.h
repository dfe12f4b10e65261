#pragma once

#include "platform/owl/TWindow.h"

class TElt;
class TFenCadre2;

// The pane below the sheet that stacks the property bars of the active sheet's elements, kite by
// kite, and scrolls them.
class TFenListe : public TWindow {
public:
    explicit TFenListe(TFenCadre2* cadre);

    void EvSize(unsigned sizeType, const TSize& size) override;
    void EvLButtonDown(unsigned modKeys, const TPoint& point) override;
    // The wheel scrolls the pane, over a bar too; with Shift, or tilted, sideways.
    bool EvMouseWheel(unsigned modKeys, const TPoint& delta, const TPoint& point) override;
    void RetraceBD();
    // Lays the bars out and scrolls so that e's bar is in the middle of the pane.
    void ScrollBD(TElt* e);
    // Scrolls the least that brings the control of a bar, which took the focus, whole into view.
    void MontreControle(TWindow& controle);

    TFenCadre2* pFenCadre;

private:
    // The horizontal scroll bar is shown whenever a bar is wider than the pane, and scrolls
    // exactly as far as the widest bar reaches.
    void AjusteLargeur();

    // Places every bar for the scroll position (building those that come into view); answers the
    // height of the stack, and in position the scroll position that brings cible's bar to the
    // middle of the pane. The elements visited are the active sheet's, unless some bar belongs
    // to an element elsewhere.
    int Empile(TElt* cible, long* position);
    // Each kite's elements in the kite's order, the pane's height grown by each bar.
    template <class Elements> int EmpileCV(TElt* cible, long* position, Elements&& elements);
    // The property bars the pane holds.
    std::size_t NbBarres() const;

    // The widest of the bars Empile placed last.
    int LargeurBarres = 0;
    // What the wheel turned short of a step, in eighths of a degree.
    TPoint ResteMolette;
};
