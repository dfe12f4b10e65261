/*
 * Runs the bar of an inserted figure, whose position and duration are shown but cannot be typed.
 * Two buttons act on the element: one switches between fixed time and fixed duration, the other
 * steps through the mirror states. The state lives in the figure, and the button's caption is read
 * back from it after each change.
 */
#include "editor/TBD_Figure.h"

#include "editor/TEditTBD.h"
#include "editor/TFenDessin.h"
#include "editor/TStaticCoul.h"
#include "elements/TFigure.h"
#include "elements/Troncature.h"
#include "model/Routine.h"
#include "platform/owl/TButton.h"
#include "platform/owl/TClientDC.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

namespace {

const char* NomTransformation(int transformation) {
    // The states are the numbers 552 to 555; 552, the figure without a mirror, takes the default
    // branch.
    switch (transformation) {
    case 553:
        return A_TRADUIRE("Barre", "Symétrie/x ");
    case 554:
        return A_TRADUIRE("Barre", "Symétrie/y ");
    case 555:
        return A_TRADUIRE("Barre", "Symétrie/point ");
    default:
        return A_TRADUIRE("Barre", "Parallèle");
    }
}

} // namespace

TBD_Figure::TBD_Figure(TWindow* parent, const char* ressource, TFigure* figure)
    : TBDElt(parent, ressource, figure), pFigure(figure) {}

void TBD_Figure::CreeControles() {
    TBDElt::CreeControles();
    pEditDuree = new TEditTBD(this, IdBDDuree);
    pBoutonTransformation = new TButton(this, IdBDTransformation);
    pBoutonContrainte = new TButton(this, IdBDContrainte);
    pBoutonContrainte->SetClickHandler(
        EnEtape(A_TRADUIRE("Etape", "contrainte"), [this] { BasculeContrainte(ContrainteDuree); }));
    pBoutonTransformation->SetClickHandler(
        EnEtape(A_TRADUIRE("Etape", "transformation"), [this] { TrtTransformation(); }));
}

void TBD_Figure::SetupWindow() {
    TBDElt::SetupWindow();
    pNom->SetText(FormatString("%s %d", pFigure->NomCourt.c_str(), pElt->Num).c_str());
    pEditX->SetReadOnly(true);
    pEditY->SetReadOnly(true);
    pEditDuree->SetReadOnly(true);
    pEditDuree->SetText(FormatString("%d", Tronque(pElt->Duree)).c_str());
    MontreTransformation();
    SetContrainte();
}

void TBD_Figure::SetContrainte() {
    AfficheContrainte(ContrainteTemps, A_TRADUIRE("Barre", "temps"), A_TRADUIRE("Barre", "Duree"));
    // The caption is refreshed here too, so a change made to the figure outside this bar shows
    // when the constraint is set again.
    MontreTransformation();
}

// Each mirror undoes itself: undoing the current one first steps the figure to the next state.
void TBD_Figure::TrtTransformation() {
    MessageBeep(static_cast<unsigned>(-1));
    TFenDessin* feuille = Feuille();
    // Without a sheet there is no DC to redraw with, so the figure is left unchanged.
    if (!feuille)
        return;
    TClientDC dc(*feuille);
    feuille->SetEchelle(dc);
    // Invalidated before and after the change, since the mirrored figure may cover another area
    // than the old one.
    pElt->Invalid(dc, true, 2);
    const TPointf origine(0.0f, 0.0f);
    // The state is copied first, because both tests below need the one from before the undoing.
    const int actuelle = pFigure->Transformation;
    if (actuelle != 552)
        pFigure->Transforme(origine, origine, actuelle);
    // From 552 only 553 is applied; from 553, 553 is undone and 554 applied; from 555 the undoing
    // alone leads back to 552.
    if (actuelle != 555)
        pFigure->Transforme(origine, origine, actuelle == 552 ? 553 : actuelle + 1);
    MarqueModification();
    MontreTransformation();
    pElt->Invalid(dc, true, 2);
}

void TBD_Figure::MontreTransformation() {
    pBoutonTransformation->SetText(Traduit("Barre", NomTransformation(pFigure->Transformation)).c_str());
}
