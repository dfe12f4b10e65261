#pragma once

#include <functional>
#include <string>

#include "platform/owl/TDecoratedFrame.h"
#include "platform/win/WinTypes.h"

class TButtonGadget;
class TControlBar;
class TFenApp;
class TSliderGadget;
class TStatusBar;
class TTextGadget;

// The demonstration frame "CV": playback tool bar, status bar with time, speed and step, and the
// client TFenApp the scene renders into. It lives as long as the program.
class TFenCadre : public TDecoratedFrame {
public:
    explicit TFenCadre(const char* titre);

    // Never closed by the user: beeps and refuses.
    bool CanClose() override;
    // Keeps the device in step with the window, and the 3D view twice as wide as high.
    void SetupWindow() override;
    void EvSize(unsigned sizeType, const TSize& size) override;
    void EvActivateApp(bool active) override;

    TFenApp* GetFenApp() const;
    // The playback button of that command; null for the others.
    TButtonGadget* BoutonLecture(unsigned commande) const;
    // The clock's time in the status bar and on the slider, which the user's hand overrules.
    void AfficherTemps(uint32 t);
    // The bar and beat of a time ("13.3"), shown after it once the music's tempo is known; empty
    // for none. The editor's timeline, which knows the tempo, sets it.
    static std::function<std::string(uint32 t)> MesureDuTemps;
    // Told each time the clock's time is shown: the editor's overlay of the calls follows it.
    inline static std::function<void(uint32 t)> QuandTemps;

    TControlBar* pBarreOutils;
    TStatusBar* pBarreEtat;
    TTextGadget* pGadgetV;
    TTextGadget* pGadgetPas;
    TTextGadget* pGadgetT;
    TTextGadget* pGadgetDebut;
    // Under the tool bar, outside the 3D view: the routine's time from 0 to its end.
    TControlBar* pBarreTemps;
    TSliderGadget* pGlissiereTemps;
};
