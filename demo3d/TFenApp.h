#pragma once

#include <functional>

#include "demo3d/OptionsDemo.h"
#include "demo3d/TVoixAppels.h"
#include "platform/owl/TWindow.h"
#include "platform/win/WinTypes.h"

class TFenCadre;

// The demonstration window's client: the scene renders into it, and it carries out the frame's
// commands. It publishes itself in pFenAppDemo, through which the editor builds and ends
// demonstrations.
class TFenApp : public TWindow {
public:
    explicit TFenApp(TFenCadre* cadre);
    ~TFenApp() override;

    // The first size builds a default one-kite scene, shown by every paint; with an editor to
    // paint first (AttendEditeur), the editor's first paint does.
    void EvSize(unsigned sizeType, const TSize& size) override;
    // The editor's sheet has painted: a default scene waiting for it is built at the next turn of
    // the event loop, after what the editor's paint is part of.
    void EditeurPeint();
    // Set before the window is made, for that window: the program's start paints the editor before
    // the 3D view's OpenGL device and scene are made.
    inline static bool AttendEditeur = false;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvCommand(unsigned id) override;
    void Trt_Menu(unsigned id);

    // A new scene of nbCV kites ending at tFin, paused at the start time, with its music open.
    void InitDemo(int nbCV, float tFin);
    // Stops and closes the music and destroys the scene.
    void FermeDemo();

    TFenCadre* pFenCadre;
    // 1/100 s; copied into every new scene.
    int32 TempsDebut = 0;
    // The last playback command (100 to 106).
    unsigned DerniereCommande;
    // The "&Options" menu's choice of what is drawn besides the kites; copied into every new scene.
    TOptionsDemo Options;
    // The calls spoken with the music ("Annoncer les appels").
    TVoixAppels VoixAppels;
    // "Exporter la vidéo…", carried out by the layer that writes videos; unset, the command does
    // nothing.
    inline static std::function<void(TFenApp&)> ExporterVideo;

    // The check mark of the team commands on Team (after an undo of the team chosen).
    void MontreTeam();

private:
    void Lecture(unsigned id);
    void Vitesse(unsigned id);
    void Scene(unsigned id);
    void ChoisirTeam(unsigned id);
    void SaisirTempsDebut();
    void BasculerOption(unsigned id);
    void AllerAuTemps();
    // End: the last time of the routine, paused.
    void AllerALaFin();
    void AfficherPas();
    void AfficherVitesse();
    // Stops and closes the music if it is open.
    void ArreterMusique();
    // The music with the spoken calls laid on it.
    void OuvrirMusique();
    void OuvrirFichierMusique();

    bool bPeinte = false;
    bool bAttendEditeur = false;
    bool bScenePendante = false;
    bool bSansSonSignale = false;
};
