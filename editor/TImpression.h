#pragma once

#include "platform/owl/TPrintout.h"

class TFenCadre2;
class TPrinter;

// The shared printout: the frame's sheets, one, two, four or eight to a page under a header of
// the date, the routine's file name and the page number. While a page is drawn the sheets lay
// themselves out in its cells (TFenDessin::SetEchelle) and the elements draw for paper.
class TImpression : public TPrintout {
public:
    explicit TImpression(const char* titre) : TPrintout(titre) {}

    void SetpFenCadrepPrinter(TFenCadre2* cadre, TPrinter* printer);
    // 1, 2, 4 or 8.
    void SetNbParPage(int n);
    bool HasPage(int page) override;
    void PrintPage(int page, TRect& rect, unsigned flags) override;

    TFenCadre2* pFenCadre = nullptr;
    TPrinter* pPrinter = nullptr;
    bool bImpression = false;
    int LargeurCase = 0;
    int HauteurCase = 0;
    int MargeX = 0;
    int MargeY = 0;
    int NbParPage = 8;
    int NbPages = 1;
    // The kite whose flight book is being drawn, -1 for a print of the whole team.
    int CVCarnet = -1;

private:
    // The sheets that hold the routine: all but the spare empty one at the end.
    int NbFeuillesImprimees() const;
    // At the right of the header: each kite's colour and number.
    void PaintLegende();
};
