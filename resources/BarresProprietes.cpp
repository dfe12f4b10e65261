/*
 * Builds the one-row property bars, one template per kind of element, from a common start and a
 * short list of extra fields. Enregistre lays out the name, the optional constraint button and x,
 * y and t, then AjouteChamps appends the particular fields with their labels, and OrdonneArrets
 * puts the tab stops in the wanted order. The result is registered as a borderless-caption child
 * dialog under the bar's name. Field ids are shared between bars, so one id can carry a different
 * label from bar to bar.
 */
#include "resources/BarresProprietes.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/owl/DialogResource.h"
#include "platform/owl/WindowStyle.h"
#include "platform/win/Traduction.h"

namespace {

using C = TDialogControlResource;

// Height of each control, which all sit at y 0; the template's own height in Enregistre is the
// same 10 and has to follow it.
constexpr int Hauteur = 10;
// Room left between a control and the label of the next one.
constexpr int Marge = 2;

// What follows the common controls: a field (or button) with, when it has one, its label just
// before it, from the end of the control before.
struct TChamp {
    C::TKind genre;
    int id;
    // Null for a field without a label, which then simply stands at its x.
    const char* libelle;
    // Where the field itself starts; its label takes the room to the left of it.
    int x;
    int largeur;
    const char* texte = "";
};

// Appends the fields from left to right. A label fills the gap between the last control and its
// field: after the t box, which ends at 192 + 48 = 240, the label of a field at 260 starts at 242
// and is 18 wide. So controles must not be empty, and x must lie beyond the previous control's end
// plus Marge.
void AjouteChamps(std::vector<C>& controles, std::initializer_list<TChamp> champs) {
    for (const TChamp& champ : champs) {
        if (champ.libelle) {
            const C& avant = controles.back();
            // Worked out before the push_back, which may move the vector's storage and leave avant
            // dangling.
            const int debut = avant.x + avant.w + Marge;
            controles.push_back({C::Static, -1, champ.libelle, debut, 0, champ.x - debut, Hauteur, false});
        }
        controles.push_back({champ.genre, champ.id, champ.texte, champ.x, 0, champ.largeur, Hauteur, false});
    }
}

// The template order puts the tab stops in the order given, in the places tab stops take.
void OrdonneArrets(std::vector<C>& controles, std::initializer_list<int> arrets) {
    // The slots, in template order, that hold the listed controls; the other controls are not
    // moved.
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < controles.size(); ++i)
        if (std::find(arrets.begin(), arrets.end(), controles[i].id) != arrets.end())
            places.push_back(i);
    // Copies in the wanted order, taken before any slot is overwritten. For BD_SEGREVO the slots
    // hold x, y, t, angle and receive angle, x, y, t. Each control keeps its own coordinates, so
    // only the order changes, not the look.
    std::vector<C> arretsOrdonnes;
    for (int id : arrets)
        for (const C& c : controles)
            if (c.id == id)
                arretsOrdonnes.push_back(c);
    // A listed id with no control in the bar yields no copy, hence the two bounds. Only controls
    // placed here become tab stops.
    for (std::size_t k = 0; k < places.size() && k < arretsOrdonnes.size(); ++k) {
        controles[places[k]] = arretsOrdonnes[k];
        controles[places[k]].tabStop = true;
    }
}

// Assembles and registers one bar. The common controls have fixed places, so without the
// constraint button its room stays empty and x, y and t do not shift.
void Enregistre(const char* nom, bool avecContrainte, std::initializer_list<TChamp> champs,
                std::initializer_list<int> arrets) {
    std::vector<C> controles{{C::Static, IdBDNom, A_TRADUIRE("Dialogue", "Nom :"), 0, 0, 36, Hauteur, false}};
    if (avecContrainte)
        controles.push_back(
            {C::PushButton, IdBDContrainte, A_TRADUIRE("Dialogue", "Contrainte"), 44, 0, 50, Hauteur, false});
    controles.insert(controles.end(),
                     {
                         {C::Static, -1, A_TRADUIRE("Dialogue", "x :"), 100, 0, 12, Hauteur, false},
                         {C::Edit, IdBDX, "", 112, 0, 25, Hauteur, false},
                         {C::Static, -1, A_TRADUIRE("Dialogue", "y :"), 140, 0, 12, Hauteur, false},
                         {C::Edit, IdBDY, "", 152, 0, 25, Hauteur, false},
                         {C::Static, -1, A_TRADUIRE("Dialogue", "t : "), 180, 0, 12, Hauteur, false},
                         {C::Edit, IdBDT, "", 192, 0, 48, Hauteur, false},
                     });
    // The fields come before the reordering, because AjouteChamps measures from the last control
    // in the vector, which must still be the rightmost one.
    AjouteChamps(controles, champs);
    OrdonneArrets(controles, arrets);
    TDialogResource modele{"", 800, 10, std::move(controles)};
    modele.style = WS_CHILD | WS_BORDER;
    modele.fontFace = "MS Sans Serif";
    modele.fontPoints = 9;
    RegisterDialogResource(nom, std::move(modele));
}

} // namespace

void RegisterBarresProprietes() {
    static const bool fait = [] {
        constexpr auto E = C::Edit;
        constexpr auto B = C::PushButton;
        Enregistre("BD_PT", false, {}, {IdBDX, IdBDY, IdBDT});
        Enregistre("BD_SEGMENT", true, {{E, IdBDVitesse, A_TRADUIRE("Dialogue", "vit : "), 260, 25}},
                   {IdBDX, IdBDY, IdBDT});
        // The second angle box has no label and stands 4 after the first, which ends at 356. The
        // angle comes first in the tab order although it is drawn after t.
        Enregistre("BD_SEGREVO", true,
                   {{E, IdBDVitesse, A_TRADUIRE("Dialogue", "vit : "), 272, 25},
                    {E, IdBDAngle, A_TRADUIRE("Dialogue", "angle :"), 324, 32},
                    {E, IdBDAngleReduit, nullptr, 360, 32}},
                   {IdBDAngle, IdBDX, IdBDY, IdBDT});
        Enregistre("BD_AXEL", true,
                   {{E, IdBDDuree, A_TRADUIRE("Dialogue", "duree : "), 272, 48},
                    {B, IdBDSens, nullptr, 324, 50, "DroiteGauche"}},
                   {IdBDT, IdBDDuree});
        Enregistre("BD_ROT", true,
                   {{E, IdBDDuree, A_TRADUIRE("Dialogue", "duree : "), 272, 24},
                    {E, IdBDAngle, A_TRADUIRE("Dialogue", "angle :"), 324, 32},
                    {E, IdBDAngleReduit, nullptr, 360, 32}},
                   {IdBDAngle, IdBDX, IdBDY, IdBDT, IdBDDuree});
        // The box labelled as a radius has the id IdBDDuree, used for a duration in other bars;
        // code reading it must know which bar it is in.
        Enregistre("BD_ARC", true,
                   {{E, IdBDVitesse, A_TRADUIRE("Dialogue", "vit : "), 260, 24},
                    {B, IdBDTypeArc, nullptr, 288, 50, "TypeArc"},
                    {E, IdBDDuree, A_TRADUIRE("Dialogue", "rayon : "), 364, 25},
                    {E, IdBDAngle, A_TRADUIRE("Dialogue", "angle : "), 416, 25}},
                   {IdBDT, IdBDDuree, IdBDAngle});
        // Two boxes are labelled as angles: IdBDAngleRevo beside the speed, and IdBDAngle after
        // the radius as in BD_ARC.
        Enregistre("BD_ARCREVO", true,
                   {{E, IdBDVitesse, A_TRADUIRE("Dialogue", "vit : "), 272, 24},
                    {E, IdBDAngleRevo, A_TRADUIRE("Dialogue", "angle :"), 324, 32},
                    {E, IdBDAngleReduit, nullptr, 360, 32},
                    {B, IdBDTypeArc, nullptr, 396, 44, "TypeArc"},
                    {E, IdBDDuree, A_TRADUIRE("Dialogue", "rayon : "), 468, 25},
                    {E, IdBDAngle, A_TRADUIRE("Dialogue", "angle : "), 520, 25}},
                   {IdBDAngleRevo, IdBDDuree, IdBDAngle, IdBDT});
        Enregistre("BD_STOP", true, {{E, IdBDDuree, A_TRADUIRE("Dialogue", "duree : "), 272, 48}},
                   {IdBDT, IdBDDuree});
        Enregistre("BD_POSE2", true,
                   {{E, IdBDVitesse, A_TRADUIRE("Dialogue", "vit : "), 260, 25},
                    {E, IdBDDuree, A_TRADUIRE("Dialogue", "duree : "), 312, 40},
                    {B, IdBDTypePose, nullptr, 356, 50, "TypePosé"}},
                   {IdBDX, IdBDT, IdBDDuree});
        // Each vector takes three consecutive ids from its base, so the two ids after IdBDVecteurZ
        // and IdBDVecteurY must stay free for its other boxes. Only the first box of a vector has
        // a label.
        Enregistre("BD_ALLERA", true,
                   {{E, IdBDDuree, A_TRADUIRE("Dialogue", "duree : "), 272, 48},
                    {E, IdBDVecteurZ, A_TRADUIRE("Dialogue", "vecteurZ :"), 360, 25},
                    {E, IdBDVecteurZ + 1, nullptr, 384, 25},
                    {E, IdBDVecteurZ + 2, nullptr, 408, 25},
                    {E, IdBDVecteurY, A_TRADUIRE("Dialogue", "vecteurY :"), 472, 25},
                    {E, IdBDVecteurY + 1, nullptr, 496, 25},
                    {E, IdBDVecteurY + 2, nullptr, 520, 25},
                    {E, IdBDZ, A_TRADUIRE("Dialogue", "z :"), 560, 25}},
                   {IdBDX, IdBDY, IdBDT, IdBDDuree, IdBDVecteurZ, IdBDVecteurZ + 1, IdBDVecteurZ + 2,
                    IdBDVecteurY, IdBDVecteurY + 1, IdBDVecteurY + 2, IdBDZ});
        // Only t is a tab stop here; the duration box is shown but left out of the tab order.
        Enregistre("BD_FIGURE", true,
                   {{E, IdBDDuree, A_TRADUIRE("Dialogue", "duree : "), 272, 48},
                    {B, IdBDTransformation, nullptr, 328, 50, "Transformation"}},
                   {IdBDT});
        return true;
    }();
    (void)fait;
}
