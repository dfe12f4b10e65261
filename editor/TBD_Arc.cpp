/*
 * Edits an arc by its radius, its angle or both; the end point is computed and cannot be typed.
 * TypeArc decides which of the two fields accepts typing, and a change in either is stored in pArc
 * before RecalculeArc computes the end point again and redraws. A second button switches between a
 * fixed time and a constant speed.
 */
#include "editor/TBD_Arc.h"

#include <cmath>

#include "editor/TEditTBD.h"
#include "editor/TFenDessin.h"
#include "editor/TStaticCoul.h"
#include "elements/TArc.h"
#include "model/Routine.h"
#include "platform/owl/TButton.h"
#include "platform/owl/TClientDC.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Whole degrees, halves toward zero, as the arc writes its angle after each computation.
double DegresArrondis(float radians) {
    const double degres = radians * 180.0 / Pi;
    // 2.5 gives ceil(2.0) = 2, 2.6 gives ceil(2.1) = 3 and -2.5 gives floor(-2.0) = -2. An angle
    // of 0.2 gives ceil(-0.3), a negative zero; adding 0.0 makes it a plain zero, which would
    // otherwise print as "-0".
    return (degres >= 0 ? std::ceil(degres - 0.5) : std::floor(degres + 0.5)) + 0.0;
}

} // namespace

TBD_Arc::TBD_Arc(TWindow* parent, const char* ressource, TArc* arc)
    : TBDElt(parent, ressource, arc), pArc(arc) {}

void TBD_Arc::CreeControles() {
    TBDElt::CreeControles();
    pEditV = new TEditTBD(this, IdBDVitesse);
    // The radius uses the identifier that other bars give to the duration.
    pEditRayon = new TEditTBD(this, IdBDDuree);
    pEditAngle = new TEditTBD(this, IdBDAngle);
    pBoutonTypeArc = new TButton(this, IdBDTypeArc);
    pBoutonContrainte = new TButton(this, IdBDContrainte);
    pBoutonContrainte->SetClickHandler(
        EnEtape(A_TRADUIRE("Etape", "contrainte"), [this] { TrtContrainte(); }));
    pBoutonTypeArc->SetClickHandler(EnEtape(A_TRADUIRE("Etape", "type d'arc"), [this] { TrtTypeArc(); }));
    // The speed is read-only here, so leaving its field applies nothing.
    SurPerteFocus(pEditV, [] { MessageBeep(static_cast<unsigned>(-1)); });
    SurPerteFocus(pEditRayon, [this] { TrtChangeRayon(); });
    SurPerteFocus(pEditAngle, [this] { TrtChangeAngle(); });
}

const char* TBD_Arc::Nom() const {
    return A_TRADUIRE("Barre", "Arc %d");
}

void TBD_Arc::SetupWindow() {
    TBDElt::SetupWindow();
    pNom->SetText(FormatString(Traduit("Barre", Nom()).c_str(), pElt->Num).c_str());
    pEditX->SetReadOnly(true);
    pEditY->SetReadOnly(true);
    pEditV->SetReadOnly(true);
    pEditV->SetText(FormatString("%.10g", pElt->GetV()).c_str());
    pEditRayon->SetText(FormatString("%.5g", pArc->Rayon).c_str());
    pEditAngle->SetText(FormatString("%.4g", DegresArrondis(pArc->Angle)).c_str());
    MontreTypeArc();
    SetContrainte();
}

// The end point follows from the radius and the angle, so the base class's way of applying a typed
// coordinate is switched off.
void TBD_Arc::TrtChangep2x() {}

void TBD_Arc::TrtChangep2y() {}

void TBD_Arc::SetContrainte() {
    AfficheContrainte(ContrainteTemps, A_TRADUIRE("Barre", "temps"), A_TRADUIRE("Barre", "v.constante"));
}

void TBD_Arc::TrtContrainte() {
    MessageBeep(static_cast<unsigned>(-1));
    MarqueModification();
    if (pElt->Contrainte == ContrainteTemps) {
        pElt->Contrainte = ContrainteVConstante;
    } else {
        pElt->Contrainte = ContrainteTemps;
        int t = 0;
        // Going back to a fixed time takes the time shown in the field, whether modified or not.
        // If it cannot be read, the element keeps its time and the constraint is still switched.
        if (LitEntier(*pEditT, t))
            pElt->Sett2(static_cast<float>(t));
    }
    SetContrainte();
    MiseAJourV();
}

void TBD_Arc::AutreEvCommand() {
    if (pEditRayon->HasFocus()) {
        MessageBeep(static_cast<unsigned>(-1));
        TrtChangeRayon();
    } else if (pEditAngle->HasFocus()) {
        MessageBeep(static_cast<unsigned>(-1));
        TrtChangeAngle();
    }
}

void TBD_Arc::TrtTypeArc() {
    MessageBeep(static_cast<unsigned>(-1));
    MarqueModification();
    // Goes round from radius to angle to both and back to radius. Rayon and Angle keep their
    // values, so only the choice of open fields changes here.
    pArc->TypeArc = pArc->TypeArc == ArcRayon ? ArcAngle : pArc->TypeArc == ArcAngle ? ArcRayonAngle : ArcRayon;
    MontreTypeArc();
}

void TBD_Arc::MontreTypeArc() {
    const int mode = pArc->TypeArc;
    pBoutonTypeArc->SetText(Traduit("Barre", mode == ArcRayon   ? A_TRADUIRE("Barre", "Rayon")
                                             : mode == ArcAngle ? A_TRADUIRE("Barre", "Angle")
                                                                : A_TRADUIRE("Barre", "Rayon-Angle"))
                                .c_str());
    pEditRayon->SetReadOnly(mode == ArcAngle);
    pEditAngle->SetReadOnly(mode == ArcRayon);
}

void TBD_Arc::TrtChangeRayon() {
    if (!pEditRayon->IsModifie())
        return;
    float rayon = 0.0f;
    if (!LitReel(*pEditRayon, rayon))
        return;
    pArc->Rayon = rayon;
    RecalculeArc();
}

void TBD_Arc::TrtChangeAngle() {
    if (!pEditAngle->IsModifie())
        return;
    float degres = 0.0f;
    if (!LitReel(*pEditAngle, degres))
        return;
    // The field is in degrees and the element in radians: 90 is stored as about 1.5708.
    pArc->Angle = static_cast<float>(degres * Pi / 180.0);
    RecalculeArc();
}

void TBD_Arc::RecalculeArc() {
    TFenDessin* feuille = Feuille();
    if (!feuille)
        return;
    TClientDC dc(*feuille);
    feuille->SetEchelle(dc);
    // Invalidated once before Calculp2 moves the end point and once after, so that both the place
    // the arc leaves and the one it takes are redrawn.
    pElt->Invalid(dc, true, 2);
    pArc->EtatArc = pArc->Calculp2();
    pArc->SetTBDParam(pArc->Getp2Param(), pArc->Rayon, pArc->Angle);
    pElt->Invalid(dc, true, 2);
    if (TFenDessin::MAJPermanente)
        feuille->MiseAJourV(pElt, true, false);
}
