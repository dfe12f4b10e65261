/*
 * Maps one sheet's flight area onto its window or a printed cell, paints its elements and launches
 * the demonstration. SetEchelle stores the origin and scales that LPtoDP and DPtoLP rely on, so it
 * has to run before either conversion is meaningful; Paint calls it ahead of the drawing. Tool,
 * selection and printing state is static, so a change made through one sheet is seen by the
 * others. The kite lists span the sheets, and painting picks out the elements whose sheet number
 * matches.
 */
#include "editor/TFenDessin.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "demo3d/Globals.h"
#include "demo3d/TFenApp.h"
#include "editor/FormesFigures.h"
#include "editor/TFenCadre2.h"
#include "editor/TImpression.h"
#include "editor/TImprimante.h"
#include "editor/TPanneauChronologie.h"
#include "editor/TVerificationContinue.h"
#include "elements/Elt.h"
#include "elements/Troncature.h"
#include "model/Routine.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/TPen.h"
#include "platform/win/Traduction.h"

// These start values are repeated in ReinitialiseEdition; a change to one set needs the same
// change in the other.
int TFenDessin::Fonction = ModeEdition;
int TFenDessin::Etape = 0;
TElt* TFenDessin::pEltCourant = nullptr;
TElt* TFenDessin::pEltCourant2 = nullptr;
TElt* TFenDessin::pEltSel = nullptr;
TElt* TFenDessin::pEltSynchro = nullptr;
int TFenDessin::nCV = 0;
TPoint TFenDessin::PointClic;
bool TFenDessin::MAJPermanente = false;
bool TFenDessin::MAJUp = true;
TImpression TFenDessin::Imp("Impression de trajectoire CV");
std::unique_ptr<TImprimante> TFenDessin::Printer;
float TFenDessin::EchIE = 1.0f;

namespace {

// The sheet shows x from -112 to 108 and y from -8 to 102.
constexpr int LargeurLogique = 220;
constexpr int HauteurLogique = 110;
constexpr TPoint OrigineEcran(-112, 102);
constexpr std::size_t LongueurMaxMessage = 160;

} // namespace

TFenDessin::TFenDessin(TFenCadre2* cadre, TFenListe* liste, int num)
    : TWindow(cadre), TFeuille(num), pFenCadre(cadre), pFenListe(liste) {
    EchIE = 1.0f;
    SetBkgndColor(TColor::White);
    if (!Printer) {
        Printer = std::make_unique<TImprimante>();
        // A4 with room for the header at the top.
        Printer->GetPageSetup().Margins = TRect(500, 2000, 500, 1000);
        // 21000 by 29700 is A4 in hundredths of a millimetre, so the margins come to 5 mm at the
        // sides, 20 mm at the top and 10 mm at the bottom.
        Printer->GetPageSetup().PaperSize = TSize(21000, 29700);
        Imp.SetpFenCadrepPrinter(cadre, Printer.get());
    }
}

TFenDessin::~TFenDessin() = default;

void TFenDessin::SetupWindow() {}

// The element pointers are only cleared, nothing is deleted here. Imp, Printer and
// DernierPointSouris keep their values.
void TFenDessin::ReinitialiseEdition() {
    Fonction = ModeEdition;
    Etape = 0;
    pEltCourant = nullptr;
    pEltCourant2 = nullptr;
    pEltSel = nullptr;
    pEltSynchro = nullptr;
    nCV = 0;
    PointClic = TPoint();
    MAJPermanente = false;
    MAJUp = true;
    EchIE = 1.0f;
    DessinOuvert = false;
    GlisseOuvert = false;
}

// The negative vertical extent makes y grow upwards. At the normal size a client area of 880 by
// 440 gives scales of 4 and -4, so the logical point (0, 0) lands on pixel (448, 408).
void TFenDessin::SetEchelle(TDC& dc) {
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(TSize(LargeurLogique, -HauteurLogique));
    FractionOrigine = TPointf(0.0f, 0.0f);
    if (!Imp.bImpression) {
        const TRect client = GetClientRect();
        // An empty client area takes the plain mapping even when zoomed; a zero width or height
        // then gives a zero scale, which DPtoLP tests for.
        if (!EstTailleNormale() && !client.IsEmpty()) {
            PoseVue(dc, client);
            return;
        }
        dc.SetViewportExt(TSize(client.Width(), client.Height()));
        dc.SetWindowOrg(OrigineEcran);
        OrigineFenetre = OrigineEcran;
        EchIE = 1.0f;
        EchelleX = static_cast<float>(client.Width()) / LargeurLogique;
        EchelleY = static_cast<float>(client.Height()) / -HauteurLogique;
        return;
    }

    const int w = Imp.LargeurCase;
    const int h = Imp.HauteurCase;
    dc.SetViewportExt(TSize(w, h));
    const int n = Imp.NbParPage > 0 ? Imp.NbParPage : 1;
    // Position of the sheet on its page, counted from 0. With four per page, sheet 7 gives k = 2,
    // hence column 0 and row 1; with two per page the sheets are stacked.
    const int k = (NumFeuille - 1) % n;
    int colonne = 0;
    int rangee = 0;
    if (n == 2) {
        rangee = k;
    } else if (n >= 4) {
        colonne = k % 2;
        rangee = k / 2;
    }
    const float margeX = w != 0 ? static_cast<float>(Imp.MargeX) * LargeurLogique / w : 0.0f;
    const float margeY = h != 0 ? static_cast<float>(Imp.MargeY) * HauteurLogique / h : 0.0f;
    // Moving the window origin left by 220 units shifts the drawing one cell to the right. Rows
    // are 132 units apart, 22 more than a sheet's height, which leaves a gap between them. The
    // margins were converted from device to logical units above to be combined here.
    OrigineFenetre.x = static_cast<int>((OrigineEcran.x - LargeurLogique * colonne) - margeX);
    OrigineFenetre.y = static_cast<int>((OrigineEcran.y + 132 * rangee) + margeY);
    dc.SetWindowOrg(OrigineFenetre);
    // The integer division makes this grow in steps: a cell 2500 wide gives 4, and one narrower
    // than 1024 gives 0, raised to 1 below.
    EchIE = static_cast<float>(2 * (w / 1024));
    if (EchIE < 1.0f)
        EchIE = 1.0f;
    EchelleX = static_cast<float>(w) / LargeurLogique;
    EchelleY = static_cast<float>(h) / -HauteurLogique;
}

bool TFenDessin::IsImpression() const {
    return Imp.bImpression;
}

bool TFenDessin::IsFormesFigures() const {
    return FormesFiguresMontrees();
}

// Outside printing the answer is -1, whatever number Imp still holds.
int TFenDessin::GetCVCarnet() const {
    return Imp.bImpression ? Imp.CVCarnet : -1;
}

// A point far off the sheet stays within a range where the pixel arithmetic of the drawing and of
// the invalidation rectangles (a few pixels either side) cannot overflow.
TPoint TFenDessin::LPtoDP(const TPointf& p) const {
    const auto pixel = [](long double v) { return Tronque(std::clamp(v, -0x1p30L, 0x1p30L)); };
    return TPoint(pixel((p.x - (OrigineFenetre.x + FractionOrigine.x)) * EchelleX),
                  pixel((p.y - (OrigineFenetre.y + FractionOrigine.y)) * EchelleY));
}

// Snaps to whole logical units by dropping the fraction towards zero. At scale 4 with the origin
// at -112, pixels 446 and 450 give -0.5 and 0.5, and both become 0. Before the first SetEchelle
// the scales are 0, and the test avoids dividing by them.
TPointf TFenDessin::DPtoLP(const TPoint& p) const {
    if (std::fabs(EchelleX) < FLT_MIN || std::fabs(EchelleY) < FLT_MIN)
        return TPointf(0.0f, 0.0f);
    return TPointf(std::trunc(p.x / EchelleX + (OrigineFenetre.x + FractionOrigine.x)),
                   std::trunc(p.y / EchelleY + (OrigineFenetre.y + FractionOrigine.y)));
}

void TFenDessin::DessinAxes(TDC& dc) {
    const TPoint cadre[] = {{-100, 0}, {100, 0}, {100, 100}, {-100, 100}, {-100, 0}};
    dc.Polyline(cadre, 5);

    dc.SelectObject(TPen(TColor::Black, 0, PS_DOT));
    for (int x : {0, -50, 50}) {
        dc.MoveTo(x, 0);
        dc.LineTo(x, 100);
    }
    dc.MoveTo(-100, 50);
    dc.LineTo(100, 50);

    const int largeurEcran = GetClientRect().Width();
    if (largeurEcran > 400) {
        dc.SelectObject(TFont("Arial", 5, 0, 0, 0, FW_NORMAL));
        dc.SetTextColor(TColor::Black);
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        for (int x : {0, 50, 100, -50, -100})
            dc.TextOut(TPoint(x, -1), std::to_string(x));
        dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
        dc.TextOut(TPoint(-101, 0), "0");
        dc.TextOut(TPoint(-101, 50), "50");
        dc.SetTextAlign(TA_RIGHT | TA_TOP);
        dc.TextOut(TPoint(-101, 100), "100");
    }
    if (Imp.bImpression) {
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        dc.TextOut(TPoint(0, -10), FormatString("- %d - %d -", NumFeuille, TempsFinFeuille));
    }
    if (largeurEcran > 500) {
        for (int x = -90; x <= 90; x += 10)
            for (int y = 10; y <= 90; y += 10)
                dc.SetPixel(TPoint(x, y), TColor::Black);
    }
}

// Only the elements of this sheet are looked at, and only those whose drawing meets the
// rectangle being repainted are drawn; the others are brought up to date as their paint would.
void TFenDessin::Paint(TDC& dc, bool, TRect&) {
    dc.SelectStockObject(BLACK_PEN);
    SetEchelle(dc);
    DessinAxes(dc);
    // DessinAxes leaves its dotted pen selected, so the solid one is selected again.
    dc.SelectStockObject(BLACK_PEN);

    EltsPeints.MetAJour(this, TabLElt, nbCV);
    // Both halos go down before any element, so that they lie under the lines. The marked elements
    // are painted after the others for the same reason, to stay on top.
    PeintSurlignage(dc);
    PeintSurvol(dc);
    for (int k = 0; k < nbCV && k < NbMaxCV; ++k)
        for (TElt* e : EltsPeints.DuCV(k))
            PaintSiVisible(dc, e, false);
    PourEltsMarques([&](TElt* e, bool enSelection) { PaintMarque(dc, e, enSelection); });
    if (pFenCadre && pFenCadre->pVerification)
        pFenCadre->pVerification->PeintMarques(*this, dc, EltsPeints);
    if (pFenCadre && pFenCadre->Chronologie)
        pFenCadre->Chronologie->FeuillePeinte();
    if (pFenAppDemo && !Imp.bImpression)
        pFenAppDemo->EditeurPeint();
}

void TFenDessin::InvalidateRect(const TRect& rect, bool erase) {
    TWindow::InvalidateRect(rect, erase);
    if (pFenCadre && pFenCadre->Chronologie)
        pFenCadre->Chronologie->RoutineTouchee();
}

void TFenDessin::PaintSiVisible(TDC& dc, TElt* e, bool enSelection, int marge) {
    if (!e->pFen || e->pFen->NumFeuille != NumFeuille)
        return;
    const TRect r = e->GetRectPeinture(dc);
    // The remembered rectangle is kept for the screen only, so printing does not replace it with
    // printer coordinates. It is set before the visibility test, so elements outside the repainted
    // area are updated too. An empty rectangle is not inflated, as that would give it an area.
    if (!Imp.bImpression)
        e->RectPeint = r.IsEmpty() ? r : TRect(r).Inflate(marge, marge);
    if (!r.IsEmpty() && dc.MeetsPaintRect(r))
        e->Paint(dc, NumFeuille, enSelection);
}

void TFenDessin::MessageErreur(const char* texte) {
    // The limit applies to the text alone; the five-character prefix comes on top.
    const std::string message = "!!!! " + CoupeUtf8(texte, LongueurMaxMessage);
    if (pFenCadre && pFenCadre->StatusBar)
        pFenCadre->StatusBar->SetText(message.c_str());
    MessageBeep(MB_OK);
}

// A parent without a number gets the sheet's next one: with NbSynchro at 3, number 4 is tried, and
// the counter and the parent change only if Sett2 accepts it. Without a sheet the number is 1. A
// parent already numbered shares its number with e. A kite number of -1 or out of range, or a
// position with no element, leaves everything unchanged.
void TFenDessin::Synchronise(TElt* e, int cvPere, TListeCV* listes, int indexPere, TFenDessin* feuille) {
    if (cvPere == -1 || !e || !listes || cvPere < 0 || cvPere >= NbMaxCV)
        return;
    TElt* pere = static_cast<TElt*>(listes[cvPere].GetPt(indexPere));
    if (!pere)
        return;
    if (pere->NumSynchro == 0) {
        const int numero = (feuille ? feuille->NbSynchro : 0) + 1;
        if (e->Sett2(pere, numero)) {
            if (feuille)
                feuille->NbSynchro = numero;
            pere->NumSynchro = numero;
        }
    } else {
        e->Sett2(pere, pere->NumSynchro);
    }
}

// Trt_Menu reports no result, so every command counts as handled.
bool TFenDessin::EvCommand(unsigned id) {
    Trt_Menu(id);
    return true;
}

void TFenDessin::Demo() {
    // Every list is checked before anything is touched, so a refusal leaves a running
    // demonstration alone.
    for (int k = 0; k < nbCV; ++k) {
        if (TabLElt[k].nbNoeud() < 2) {
            MessageErreur(Traduit("Message", "Démo impossible : liste  vide").c_str());
            return;
        }
    }
    // The whole routine is played: a kite whose path has ended stays where it ended until the
    // last one ends.
    float tFin = 0.0f;
    for (int k = 0; k < nbCV; ++k)
        tFin = std::max(tFin, static_cast<TElt*>(TabLElt[k].Dernier())->Gett2Param());
    if (!pFenAppDemo)
        return;
    pFenAppDemo->FermeDemo();
    // The latest end time among the kites counts: with last elements ending at 40 and 52, InitDemo
    // receives 51.
    pFenAppDemo->InitDemo(nbCV, tFin - 1);
    // The keys take the times stored before the total update.
    for (int k = 0; k < nbCV; ++k)
        for (TNoeud* n = TabLElt[k].Premier(); n; n = n->GetSuivant())
            static_cast<TElt*>(n)->DirectX();
    MiseAJourVTotale();
}
