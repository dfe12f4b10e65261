/*
 * Builds the demonstration's frame and keeps its bars and proportions in step with the scene.
 * Buttons and slider send command identifiers, which TFenApp carries out, writing its answers back
 * through the frame's public gadget pointers. A change of size remakes the scene's device, then
 * corrects the frame's own height. AfficherTemps is the single way the clock reaches the status
 * bar, the slider and the editor's listener.
 */
#include "demo3d/TFenCadre.h"

#include <limits>

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenApp.h"
#include "platform/owl/TButtonGadget.h"
#include "platform/owl/TControlBar.h"
#include "platform/owl/TSeparatorGadget.h"
#include "platform/owl/TSliderGadget.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTextGadget.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/WinConst.h"
#include "platform/win/WinTypes.h"
#include "resources/Glyphes.h"
#include "resources/MenuDemo.h"

namespace {

// The frame was hidden because another window was maximised.
constexpr unsigned TailleMasquee = 4;

} // namespace

TFenCadre::TFenCadre(const char* titre) : TDecoratedFrame(nullptr, titre) {
    Attr.Style |= WS_VISIBLE;
    Attr.X = 400;
    Attr.Y = 200;
    Attr.W = 400;
    Attr.H = 290;
    // TFenApp's constructor only stores the pointer to this frame. It must not use the bars or
    // gadgets, which are made below and are not set yet.
    SetClientWindow(new TFenApp(this));

    pBarreEtat = new TStatusBar(this, TGadget::Recessed, 0);
    pGadgetT = new TTextGadget(0, TGadget::Recessed, TTextGadget::Centre, 19);
    pGadgetV = new TTextGadget(1, TGadget::Recessed, TTextGadget::Centre, 10);
    pGadgetPas = new TTextGadget(2, TGadget::Recessed, TTextGadget::Centre, 10);
    // On a narrow window the time and speed readouts give way to the playback's message, down to
    // what their usual texts need (the time is also in the tool bar's field).
    pGadgetT->SetShrinkable(9);
    pGadgetV->SetShrinkable(6);
    pBarreEtat->Insert(*pGadgetT);
    pBarreEtat->Insert(*pGadgetV);
    pBarreEtat->Insert(*pGadgetPas);
    Insert(*pBarreEtat, Bottom);

    pBarreOutils = new TControlBar(this);
    pBarreOutils->SetGadgetFont(10);
    // The Exclusive type also marks these buttons for BoutonLecture: a playback button made with
    // another type would no longer be found and pressed when its command comes from the menu.
    const auto lecture = [this](int glyphe, unsigned commande) {
        // Pause is what a new demonstration starts in.
        pBarreOutils->Insert(
            new TButtonGadget(glyphe, commande, TButtonGadget::Exclusive, true,
                              commande == CM_PAUSE ? TButtonGadget::Down : TButtonGadget::Up));
    };
    const auto bouton = [this](int glyphe, unsigned commande) {
        pBarreOutils->Insert(new TButtonGadget(glyphe, commande, TButtonGadget::Command, true));
    };
    const auto separateur = [this](int taille) { pBarreOutils->Insert(new TSeparatorGadget(taille)); };
    lecture(GlyphPasArriere, CM_PASARRIERE);
    lecture(GlyphArriere, CM_ARRIERE);
    lecture(GlyphLecture, CM_LECTURE);
    lecture(GlyphPause, CM_PAUSE);
    lecture(GlyphDebut, CM_DEBUT);
    lecture(GlyphPasAvant, CM_PASAVANT);
    separateur(10);
    bouton(GlyphTempsDebut, CM_TEMPSDEBUT);
    pGadgetDebut = new TTextGadget(4, TGadget::Recessed, TTextGadget::Centre, 3, "0");
    // Any start time shows whole without pushing the bar past the window.
    pGadgetDebut->SetLongestText(FormatString("%d", std::numeric_limits<int32>::min()).c_str());
    pBarreOutils->Insert(*pGadgetDebut);
    separateur(10);
    bouton(GlyphPlusRapide, CM_PLUSRAPIDE);
    bouton(GlyphVitesseNormale, CM_VITESSENORMALE);
    bouton(GlyphPlusLent, CM_PLUSLENT);
    separateur(40);
    bouton(GlyphReglagesDefaut, CM_REGLAGESDEFAUT);
    separateur(10);
    bouton(GlyphRotationGauche, CM_ROTATIONGAUCHE);
    bouton(GlyphRotationDroite, CM_ROTATIONDROITE);
    separateur(10);
    bouton(GlyphZoomPlus, CM_ZOOMPLUS);
    bouton(GlyphZoomMoins, CM_ZOOMMOINS);
    separateur(10);
    bouton(GlyphDeplacementHaut, CM_DEPLACEMENTHAUT);
    bouton(GlyphDeplacementBas, CM_DEPLACEMENTBAS);
    separateur(10);
    bouton(GlyphSoleilGauche, CM_SOLEILGAUCHE);
    bouton(GlyphSoleilDroite, CM_SOLEILDROITE);
    separateur(10);
    Insert(*pBarreOutils, Top);

    pBarreTemps = new TControlBar(this);
    // The range is empty until InitDemo sets it from the scene's end. The command carries no
    // position: AllerAuTemps reads it from the gadget.
    pGlissiereTemps = new TSliderGadget(CM_GLISSIERETEMPS, 0, 0);
    pBarreTemps->Insert(*pGlissiereTemps);
    Insert(*pBarreTemps, Top);
}

void TFenCadre::SetupWindow() {
    TDecoratedFrame::SetupWindow();
    WidenToShow(*pBarreOutils);
}

bool TFenCadre::CanClose() {
    MessageBeep(static_cast<unsigned>(-1));
    return false;
}

void TFenCadre::EvSize(unsigned sizeType, const TSize& size) {
    TDecoratedFrame::EvSize(sizeType, size);
    // Nothing is visible, so the scene is only marked inactive: its device is left alone and the
    // height is not corrected from a size that means nothing.
    if (sizeType == SIZE_MINIMIZED || sizeType == TailleMasquee) {
        if (Globals.bInitialized)
            Globals.bActive = false;
        return;
    }
    if (Globals.bInitialized) {
        // When the device cannot be remade, the scene is given up, and the pointer and the flag
        // change together because Paint uses the one on the word of the other.
        if (!Globals.pDemo->blCreateDeviceAndViewport()) {
            Globals.pDemo.reset();
            Globals.bInitialized = false;
        }
        Globals.bActive = true;
    }
    const TRect w = GetWindowRect();
    const TRect c = GetFenApp()->GetClientRect();
    // Borders and bars keep their height and the view gets half its width. A frame 290 high around
    // a view of 400 by 190 has 100 of surround, so it becomes 100 + 200 = 300.
    const int hauteur = (w.Height() - c.Height()) + c.Width() / 2;
    // Moving the window brings another size event. The view then has the right height, the result
    // equals the current one, and this test ends the exchange.
    if (hauteur != w.Height())
        MoveWindow(w.left, w.top, w.Width(), hauteur);
}

void TFenCadre::EvActivateApp(bool active) {
    if (Globals.bInitialized)
        Globals.pDemo->pWinDevice->HandleActivate(active);
}

std::function<std::string(uint32 t)> TFenCadre::MesureDuTemps;

void TFenCadre::AfficherTemps(uint32 t) {
    // Empty both when no function is set and when the function has no measure to give; either way
    // the time is shown alone, as "T = 250".
    const std::string mesure = MesureDuTemps ? MesureDuTemps(t) : std::string();
    pGadgetT->SetText(mesure.empty() ? FormatString("T = %d", int(t)).c_str()
                                     : FormatString("T = %d (%s)", int(t), mesure.c_str()).c_str());
    // AllerAuTemps also ends up here while the slider is held; writing the position then would
    // pull it from under the user's hand.
    if (!pGlissiereTemps->IsDragging())
        pGlissiereTemps->SetPosition(int(t));
    // Outside the test on dragging, so the listener follows the clock during a drag too.
    if (QuandTemps)
        QuandTemps(t);
}

TFenApp* TFenCadre::GetFenApp() const {
    // The unchecked cast holds because the constructor installs a TFenApp as client; another kind
    // of client would break it.
    return static_cast<TFenApp*>(GetClientWindow());
}

TButtonGadget* TFenCadre::BoutonLecture(unsigned commande) const {
    // The bar also holds separators and a text field, which the cast turns to null and the test
    // skips.
    for (TGadget* g : pBarreOutils->GetGadgets())
        if (auto* b = dynamic_cast<TButtonGadget*>(g);
            b && b->GetType() == TButtonGadget::Exclusive && b->GetCommandId() == commande)
            return b;
    return nullptr;
}
