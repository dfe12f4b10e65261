/*
 * Prints the routine's sheets several to a page, under a header with the date, the file name, the
 * page number and a colour legend of the kites. The frame, the printer and NbParPage must be set
 * before pages are asked for. PrintPage works out the margins and the cell size, draws the header
 * in device units, then lets each sheet of the page paint itself on the printer's DC.
 */
#include "editor/TImpression.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "platform/owl/TPrinter.h"
#include "platform/win/Strings.h"
#include "platform/win/TDC.h"
#include "platform/win/TBrush.h"
#include "platform/win/TFont.h"
#include "platform/win/TPen.h"

namespace {

// The routine file's name without its folders, whichever separator its path was written with.
std::string NomSansDossier(const std::string& chemin) {
    // Both separators are searched, so "dossier/essai" and "dossier\essai" each give "essai".
    const auto separateur = chemin.find_last_of("/\\");
    return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

// The legend's entries, from the right of the header line: a stroke in the kite's colour and
// its number, in the header's font.
constexpr int LargeurEntreeLegende = 260;
constexpr int LongueurTraitLegende = 80;
constexpr int EpaisseurTraitLegende = 12;

} // namespace

void TImpression::PaintLegende() {
    // The count is bounded by the size of TabLElt, which the loop indexes.
    const int n = std::clamp(nbCV, 0, NbMaxCV);
    // The block of entries ends 10 units from the right edge: on a page 2480 wide, three kites
    // start at 2480 - 10 - 780 = 1690.
    int x = PageSize.cx - 10 - n * LargeurEntreeLegende;
    DC->SetTextAlign(TA_LEFT | TA_TOP);
    for (int k = 0; k < n; ++k, x += LargeurEntreeLegende) {
        const TColor couleur = TabLElt[k].Couleur;
        DC->SelectObject(TPen(couleur));
        DC->SelectObject(TBrush(couleur));
        DC->Rectangle(TRect(x, 40 - EpaisseurTraitLegende / 2, x + LongueurTraitLegende, 40 + EpaisseurTraitLegende / 2));
        DC->SetTextColor(TColor::Black);
        DC->TextOut(TPoint(x + LongueurTraitLegende + 20, 10), FormatString("CV %d", TabLElt[k].Num + 1));
    }
    // Stock objects replace the last kite's pen and brush, so that its colour does not carry over
    // to what is drawn next.
    DC->SelectStockObject(WHITE_BRUSH);
    DC->SelectStockObject(BLACK_PEN);
}

void TImpression::SetpFenCadrepPrinter(TFenCadre2* cadre, TPrinter* printer) {
    pFenCadre = cadre;
    pPrinter = printer;
}

void TImpression::SetNbParPage(int n) {
    NbParPage = n;
}

int TImpression::NbFeuillesImprimees() const {
    // The last entry of the sheets' table is left out of the printing.
    return pFenCadre ? pFenCadre->NbFeuilles - 1 : 0;
}

bool TImpression::HasPage(int page) {
    // Rounds up to whole pages: 5 sheets at 2 per page give (5 - 1) / 2 + 1 = 3. NbParPage must
    // not be 0.
    NbPages = (NbFeuillesImprimees() - 1) / NbParPage + 1;
    return page <= NbPages;
}

void TImpression::PrintPage(int page, TRect&, unsigned) {
    if (!pFenCadre || !pPrinter || !DC)
        return;
    const TPrinter::TPageSetupData& setup = pPrinter->GetPageSetup();
    const TRect& marges = setup.Margins;
    // Device units per hundredth of a millimetre, on the x axis, for both axes.
    const float k = setup.PaperSize.cx > 0 ? static_cast<float>(PageSize.cx) / setup.PaperSize.cx : 0.0f;
    // With a page of 4200 units for a paper width of 21000, k is 0.2 and a margin of 1000 becomes
    // 200 units. An unknown paper width gives k = 0, hence no margins.
    MargeX = static_cast<int>(marges.left * k);
    MargeY = static_cast<int>(marges.top * k);
    const int largeur = static_cast<int>(PageSize.cx - (marges.left + marges.right) * k);
    const int hauteur = static_cast<int>(PageSize.cy - (marges.top + marges.bottom) * k);
    // Called for its side effect: it refreshes NbPages, which the header shows.
    HasPage(page);

    switch (NbParPage) {
    case 1:
        LargeurCase = largeur;
        // In each layout a fifth of the row's height is left free.
        HauteurCase = static_cast<int>(0.8f * hauteur);
        break;
    case 2:
        LargeurCase = largeur;
        HauteurCase = static_cast<int>(0.8f * (hauteur / 2));
        break;
    case 4:
        LargeurCase = largeur / 2;
        HauteurCase = static_cast<int>(0.8f * (hauteur / 2));
        break;
    // Any other number gets cells for two columns and four rows.
    default:
        LargeurCase = largeur / 2;
        HauteurCase = static_cast<int>(0.8f * (hauteur / 4));
        break;
    }
    // Every cell has the sheet's 2:1 aspect.
    if (LargeurCase / 2 < HauteurCase)
        HauteurCase = LargeurCase / 2;
    // Recomputed even when the height was the limit: an area of 4000 by 2000 with one sheet gives
    // a height of 1600, so the width drops from 4000 to 3200.
    LargeurCase = 2 * HauteurCase;

    bImpression = true;
    // The last sheet of the previous page left its mapping: the header is placed in device units.
    DC->SetMapMode(MM_TEXT);
    DC->SetWindowOrg(TPoint(0, 0));
    DC->SetViewportOrg(TPoint(0, 0));
    const std::time_t maintenant = std::time(nullptr);
    // Copied at once, because localtime returns a pointer to storage that later calls reuse.
    const std::tm date = *std::localtime(&maintenant);
    DC->SelectObject(TFont("Arial", 50, 0, 0, 0, FW_NORMAL));
    DC->SetTextColor(TColor::Black);
    DC->SetTextAlign(TA_LEFT | TA_TOP);
    // tm_mon counts from 0 and tm_year from 1900, hence the two additions.
    DC->TextOut(TPoint(10, 10), FormatString("- %d/%d/%d - %s - %d/%d", date.tm_mday, date.tm_mon + 1,
                                             date.tm_year + 1900, NomSansDossier(FichierRoutine).c_str(), page,
                                             NbPages));
    // Drawn after the header, whose font and device-unit mapping it relies on.
    PaintLegende();

    // The last page may be partly filled: page 3 of 5 sheets at 2 per page has min(6, 5) - 1 = 4
    // as both first and last index.
    const int derniere = std::min(page * NbParPage, NbFeuillesImprimees()) - 1;
    for (int i = (page - 1) * NbParPage; i <= derniere; ++i) {
        TRect rect;
        pFenCadre->TabFenDessin[i]->Paint(*DC, false, rect);
    }
    bImpression = false;
}
