#pragma once

#include <string>

#include "demo3d/CV.h"
#include "demo3d/OptionsDemo.h"
#include "platform/rm/RmTypes.h"
#include "platform/win/DossierProgramme.h"
#include "platform/win/WinTypes.h"

class IDirect3DRM3;
class IDirect3DRMDevice3;
class IDirect3DRMFrame3;
class IDirect3DRMInterpolator;
class IDirect3DRMObject;
class IDirect3DRMViewport2;
class IDirect3DRMWinDevice;
class IDirectDraw;
class IDirectDrawClipper;

// The play modes of TD3DDemo::Mode. A step backwards or forwards is taken by one frame, which
// then holds in the matching mode.
inline constexpr int32 ModeAvant = 1;
inline constexpr int32 ModeArriere = 2;
inline constexpr int32 ModePause = 3;
inline constexpr int32 ModeDebut = 4;
inline constexpr int32 ModePasArriere = 5;
inline constexpr int32 ModePasAvant = 6;
inline constexpr int32 ModeApresPasAvant = 7;
inline constexpr int32 ModeApresPasArriere = 8;

// The scene of the demonstration (one at a time): kite i's interpolator, the root, the camera.
extern IDirect3DRMInterpolator* _lpD3DRMIFrameInterpolator[6];
extern IDirect3DRMFrame3* _lpD3DRMF3World;
extern IDirect3DRMFrame3* _lpD3DRMF3View;

// The 3D scene rendered into the demonstration window: camera, sun, cloud backdrop, one model
// and one interpolator per kite, and the playback clock. Failures of the layer are logged in
// FichierDXError.
class TD3DDemo {
public:
    // *pbOk becomes 1 when the whole scene is built; it stays 0 otherwise and the caller
    // destroys the object.
    TD3DDemo(HWND hWnd, void* hInst, int* pbOk, int nbCV, float tFin, int team);
    ~TD3DDemo();
    TD3DDemo(const TD3DDemo&) = delete;
    TD3DDemo& operator=(const TD3DDemo&) = delete;

    // Device and viewport at the window's client size; again on every resize.
    bool blCreateDeviceAndViewport();
    // Sun, kite models, interpolators and backdrop.
    bool blCreateScene();
    // Loads kite iCV's model into the scene and answers its moving frame; false, with a
    // message box, when there is none (the kite then stays out of the scene).
    bool ChargerFrameCV(int iCV, IDirect3DRMObject** ppFrame, int team);
    // Reads the model file chemin and finds kite iCV's frame in it; on failure nothing of it stays
    // in the scene, and message and titre say why.
    bool ChargerModele(const std::string& chemin, int iCV, IDirect3DRMObject** ppFrame, std::string& message,
                       std::string& titre);
    // One frame of playback at the time the tick count gives.
    void Go();
    // The picture may have changed (a command, a new size): the next idle call draws a frame
    // whatever the play mode.
    void Redessiner();
    // Moves the clock to t (the time slider): the next frame shows it, play goes on from there
    // and the music, when it plays, is taken there too. The start time stays.
    void AllerA(uint32 t);
    // The sound was opened anew while playing: it is sent to the clock at the next frame.
    void RecalerMusique();
    // A frame is wanted: the clock moves the picture, or it was asked for.
    bool ImageAFaire() const { return bARedessiner || !bImageFixe; }
    // A frame asked for is drawn at once; the frames of a moving picture follow the display.
    bool ImageDue() const;

    // Models and backdrop missing from the working directory are looked up here.
    inline static std::string DossierDonnees = DossierDonneesProgramme();

    HWND hWnd;
    void* hInst;
    IDirectDraw* pDD = nullptr;
    IDirectDrawClipper* pClipper = nullptr;
    IDirect3DRMWinDevice* pWinDevice = nullptr;
    IDirect3DRM3* pD3DRM = nullptr;
    IDirect3DRMDevice3* pDevice = nullptr;
    IDirect3DRMViewport2* pViewport = nullptr;
    IDirect3DRMFrame3* pFrameSoleil = nullptr;
    // The sun shines along (SoleilX, 0, 0.7).
    float SoleilX = -0.7f;
    D3DVECTOR PosCamera{0, 54, -215};
    // x and z of the camera's horizontal viewing direction.
    float DirCamera[2] = {0, 1};
    // Orbit around the vertical axis, radians.
    float AngleCamera = 0;
    float DistanceCamera = 215;
    // Real milliseconds per hundredth of a second of the routine: 10 is real time.
    int32 Vitesse = 10;
    int32 TempsDebut = 0;
    int32 Mode = ModeAvant;
    int32 Pas = 80;
    uint32 T = 0;
    CV TabCV[6];
    int32 nbCV;
    float TempsFin;
    int32 NumTeam;
    // What is drawn besides the kites; the window copies its menu's choice into each scene.
    TOptionsDemo Options;

private:
    // Places the camera on its orbit, looking horizontally at the vertical axis.
    HRESULT PlacerCamera();
    void EnvoyerMusique();
    // The ground, numbers and traces the options ask for, over the frame being drawn.
    void DessinerAides();

    // The clock, from one frame to the next.
    uint32 DernierT = 0;
    float TempsBase = 0;
    uint32 TickBase = 0;
    uint32 TickCourant = 0;
    int32 DerniereVitesse = 0;
    int32 DernierMode = ModeAvant;
    // Kites whose model is in the scene.
    bool bModele[6] = {};
    bool bARedessiner = true;
    // The clock was moved while the music plays: it is sent there at the next frame.
    bool bRecalerMusique = false;
    // The last frame showed a picture that only a command can change: a held mode, or play
    // stopped at either end.
    bool bImageFixe = false;
};
