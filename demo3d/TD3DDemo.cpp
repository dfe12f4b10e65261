#include "demo3d/TD3DDemo.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "demo3d/CommandeMusique.h"
#include "demo3d/DXError.h"
#include "demo3d/Globals.h"
#include "demo3d/NumerosCV.h"
#include "demo3d/SolDemo.h"
#include "demo3d/TracesCV.h"
#include "model/Routine.h"
#include "platform/owl/TWindow.h"
#include "platform/rm/IDirect3DRM3.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/rm/IDirect3DRMLight.h"
#include "platform/rm/IDirect3DRMTexture3.h"
#include "platform/rm/IDirect3DRMViewport2.h"
#include "platform/rm/IDirectDraw.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/TickCount.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

IDirect3DRMInterpolator* _lpD3DRMIFrameInterpolator[6] = {};
IDirect3DRMFrame3* _lpD3DRMF3World = nullptr;
IDirect3DRMFrame3* _lpD3DRMF3View = nullptr;

namespace {

typedef void (*TEcrivain)(const char*, int, long);

// Logs a failed step; true when hr is a failure.
bool Rate(HRESULT hr, int etape, TEcrivain ecrire = DXERROR_Direct3DRM) {
    if (hr == 0)
        return false;
    ecrire(FichierDXError, etape, hr);
    return true;
}

template <typename T> void Liberer(T*& p) {
    if (p)
        p->Release();
    p = nullptr;
}

// The kites a scene of nbCV kites can hold.
int KitesJouables(int nbCV) {
    return std::clamp(nbCV, 0, 6);
}

} // namespace

TD3DDemo::TD3DDemo(HWND hWnd, void* hInst, int* pbOk, int nbCV, float tFin, int team)
    : hWnd(hWnd), hInst(hInst), nbCV(nbCV), TempsFin(tFin), NumTeam(team) {
    *pbOk = 0;
    std::fill(std::begin(_lpD3DRMIFrameInterpolator), std::end(_lpD3DRMIFrameInterpolator), nullptr);
    _lpD3DRMF3World = nullptr;
    _lpD3DRMF3View = nullptr;
    // A first frame without a clock restart does not jump by the time since start-up.
    TickBase = GetTickCount();
    // The elements emit into this scene's builders while it is the demonstration's.
    TConstructeurCV::SetRecherche(
        [](const TListeCV* liste) -> TConstructeurCV* { return CV::DeLaDemo(liste); });

    if (Rate(DirectDrawCreate(nullptr, &pDD, nullptr), 0, DXERROR_DirectDraw) ||
        Rate(pDD->SetCooperativeLevel(hWnd, DDSCL_NORMAL), 1, DXERROR_DirectDraw) ||
        Rate(pDD->CreateClipper(0, &pClipper, nullptr), 2, DXERROR_DirectDraw) ||
        Rate(pClipper->SetHWnd(0, hWnd), 3, DXERROR_DirectDraw))
        return;
    IDirect3DRM* pRM = nullptr;
    if (Rate(Direct3DRMCreate(&pRM), 4))
        return;
    const HRESULT hr = pRM->QueryInterface(IID_IDirect3DRM3, reinterpret_cast<void**>(&pD3DRM));
    pRM->Release();
    if (Rate(hr, 5, DXERROR_Com))
        return;
    pD3DRM->SetSearchPath(DossierDonnees.c_str());
    if (Rate(pD3DRM->CreateFrame(nullptr, &_lpD3DRMF3World), 6) ||
        Rate(pD3DRM->CreateFrame(_lpD3DRMF3World, &_lpD3DRMF3View), 7))
        return;
    const HRESULT r = PlacerCamera();
    if (!blCreateDeviceAndViewport())
        return;
    // Without a camera error the demonstration plays with what the scene builder managed.
    if (!blCreateScene() && Rate(r, 9))
        return;
    *pbOk = 1;
}

TD3DDemo::~TD3DDemo() {
    for (IDirect3DRMInterpolator*& interpolateur : _lpD3DRMIFrameInterpolator)
        Liberer(interpolateur);
    Liberer(pViewport);
    Liberer(pWinDevice);
    Liberer(pFrameSoleil);
    Liberer(_lpD3DRMF3View);
    Liberer(_lpD3DRMF3World);
    Liberer(pDevice);
    Liberer(pClipper);
    Liberer(pD3DRM);
    Liberer(pDD);
}

bool TD3DDemo::blCreateDeviceAndViewport() {
    Liberer(pViewport);
    Liberer(pWinDevice);
    Liberer(pDevice);
    const TRect client = hWnd->GetClientRect();
    const int w = client.right, h = client.bottom;
    if (Rate(pD3DRM->CreateDeviceFromClipper(pClipper, nullptr, w, h, &pDevice), 0) ||
        Rate(pDevice->QueryInterface(IID_IDirect3DRMWinDevice, reinterpret_cast<void**>(&pWinDevice)), 1) ||
        Rate(pD3DRM->CreateViewport(pDevice, _lpD3DRMF3View, 0, 0, w, h, &pViewport), 2))
        return false;
    pViewport->SetBack(400.0f);
    // A new device shows nothing until a frame is drawn into it.
    Redessiner();
    return !Rate(pDevice->SetQuality(D3DRMRENDER_FLAT), 3);
}

bool TD3DDemo::blCreateScene() {
    IDirect3DRMLight* soleil = nullptr;
    if (pD3DRM->CreateLightRGB(D3DRMLIGHT_DIRECTIONAL, 1.0f, 1.0f, 1.0f, &soleil) != D3DRM_OK)
        return false;
    if (pD3DRM->CreateFrame(_lpD3DRMF3World, &pFrameSoleil) != D3DRM_OK) {
        soleil->Release();
        return false;
    }
    pFrameSoleil->SetOrientation(_lpD3DRMF3World, SoleilX, 0, 0.7f, 0, 1, 0);
    pFrameSoleil->AddLight(soleil);
    soleil->Release();

    IDirect3DRMObject* modele[6] = {};
    const int kites = KitesJouables(nbCV);
    for (int i = 0; i < std::max(kites, 1); ++i)
        bModele[i] = ChargerFrameCV(i, &modele[i], NumTeam);
    bool ok = true;
    for (int i = 0; i < kites && ok; ++i) {
        IDirect3DRMInterpolator*& interpolateur = _lpD3DRMIFrameInterpolator[i];
        ok = pD3DRM->CreateObject(CLSID_CDirect3DRMFrameInterpolator, nullptr, IID_IDirect3DRMInterpolator,
                                  reinterpret_cast<void**>(&interpolateur)) == D3DRM_OK;
        if (!ok)
            break;
        IDirect3DRMFrame3* cles = nullptr;
        interpolateur->QueryInterface(IID_IDirect3DRMFrame3, reinterpret_cast<void**>(&cles));
        // The interpolator keeps its frame interface alive for the builder.
        TabCV[i].Trajectoire(interpolateur, cles);
        cles->Release();
        // A kite without model has nothing to move: it stays out of the scene.
        if (modele[i])
            interpolateur->AttachObject(modele[i]);
    }
    for (IDirect3DRMObject*& m : modele)
        Liberer(m);
    if (!ok || Rate(pDevice->SetQuality(D3DRMRENDER_FLAT), 29))
        return false;
    IDirect3DRMTexture3* nuages = nullptr;
    if (Rate(pD3DRM->LoadTexture("Nuages.bmp", &nuages), 30))
        return false;
    const HRESULT hr = _lpD3DRMF3World->SetSceneBackgroundImage(nuages);
    nuages->Release();
    return !Rate(hr, 31);
}

// The scene is built while the demonstration window is being shown: its messages wait for the
// event loop.
bool TD3DDemo::ChargerFrameCV(int iCV, IDirect3DRMObject** ppFrame, int team) {
    *ppFrame = nullptr;
    const std::string fichier = FormatString("CV%d_%d.x", team, iCV + 1);
    const std::string trouve = pD3DRM->FindFile(fichier.c_str());
    if (trouve.empty()) {
        MessageBoxLater(
            FormatString(Traduit("Message", "fichier CV%d.x inexistant").c_str(), iCV + 1).c_str(),
            Traduit("Message", "Ouvrir fichier CV.x").c_str(), MB_OK);
        return false;
    }
    std::string message, titre;
    if (ChargerModele(trouve, iCV, ppFrame, message, titre))
        return true;
    // A model of the working folder that is refused gives way to the one the program comes with.
    const std::string fourni = DossierDonnees + "/" + fichier;
    std::string messageFourni, titreFourni;
    std::error_code erreur;
    const bool remplace = !std::filesystem::equivalent(trouve, fourni, erreur) &&
                          std::filesystem::is_regular_file(fourni, erreur) &&
                          ChargerModele(fourni, iCV, ppFrame, messageFourni, titreFourni);
    if (remplace)
        message +=
            FormatString(Traduit("Message", "\nLe modèle %s fourni avec le programme le remplace.").c_str(),
                         fichier.c_str());
    MessageBoxLater(message.c_str(), titre.c_str(), MB_OK);
    return remplace;
}

bool TD3DDemo::ChargerModele(const std::string& chemin, int iCV, IDirect3DRMObject** ppFrame, std::string& message,
                             std::string& titre) {
    const std::string fichier = std::filesystem::path(chemin).filename().string();
    const std::vector<IDirect3DRMFrame3*> avant = _lpD3DRMF3World->GetChildren();
    std::vector<IDirect3DRMFrame3*> charges;
    const HRESULT hr = _lpD3DRMF3World->Load(chemin.c_str(), nullptr, D3DRMLOAD_FROMFILE | D3DRMLOAD_FIRST);
    for (IDirect3DRMFrame3* f : _lpD3DRMF3World->GetChildren())
        if (std::find(avant.begin(), avant.end(), f) == avant.end())
            charges.push_back(f);
    // What was read of a file without the kite leaves the scene with it.
    const auto retirer = [&charges] {
        for (IDirect3DRMFrame3* f : charges)
            _lpD3DRMF3World->DeleteChild(f);
    };
    if (hr != D3DRM_OK) {
        retirer();
        message =
            FormatString(Traduit("Message", "Echec chargement CV%d.x : ça va planter!!!").c_str(), iCV + 1);
        titre = "CreateScene()";
        return false;
    }
    const std::string nom = FormatString("FRAME_CV%d", iCV + 1);
    IDirect3DRMObject* objet = nullptr;
    IDirect3DRMFrame3* frame = nullptr;
    if (pD3DRM->GetNamedObject(nom.c_str(), &objet) == D3DRM_OK) {
        objet->QueryInterface(IID_IDirect3DRMFrame3, reinterpret_cast<void**>(&frame));
        objet->Release();
    }
    // Only a frame of this file: an earlier model's frame of that name belongs to its own kite.
    IDirect3DRMFrame3* haut = frame;
    while (haut && haut->GetParentFrame() != _lpD3DRMF3World)
        haut = haut->GetParentFrame();
    if (!haut || std::find(charges.begin(), charges.end(), haut) == charges.end()) {
        Liberer(frame);
        retirer();
        message = FormatString(Traduit("Message", "fichier %s sans frame %s").c_str(), fichier.c_str(),
                               nom.c_str());
        titre = "Ouvrir fichier CV.x";
        return false;
    }
    *ppFrame = frame;
    return true;
}

HRESULT TD3DDemo::PlacerCamera() {
    PosCamera.x = -DistanceCamera * std::sin(AngleCamera);
    PosCamera.z = -DistanceCamera * std::cos(AngleCamera);
    _lpD3DRMF3View->SetPosition(_lpD3DRMF3World, PosCamera.x, PosCamera.y, PosCamera.z);
    DirCamera[0] = std::sin(AngleCamera);
    DirCamera[1] = std::cos(AngleCamera);
    return _lpD3DRMF3View->SetOrientation(_lpD3DRMF3World, DirCamera[0], 0, DirCamera[1], 0, 1, 0);
}

void TD3DDemo::Go() {
    // Asked for once: a frame that fails is not tried again until something changes.
    bARedessiner = false;
    if (!pViewport)
        return;
    // A negative start time is taken as the beginning, like one at or after the end.
    if (TempsDebut >= TempsFin || TempsDebut < 0)
        TempsDebut = 0;
    if (_Debut) {
        T = uint32(TempsDebut);
        TempsBase = float(TempsDebut);
    }
    if (Rate(pViewport->Clear(D3DRMCLEAR_ALL), 0))
        return;
    TickCourant = GetTickCount();
    if (_Debut)
        TickBase = TickCourant;
    // Unsigned difference: right across the wrap of the tick count.
    const double ecoule = double(uint32(TickCourant - TickBase));
    double f = TempsBase;
    switch (Mode) {
    case ModeAvant:
        f = TempsBase + ecoule / Vitesse;
        break;
    case ModeArriere:
        f = TempsBase - ecoule / Vitesse;
        break;
    case ModeDebut:
        f = TempsDebut;
        TickBase = TickCourant;
        break;
    case ModePasArriere:
        f = TempsBase - Pas;
        TickBase = TickCourant;
        Mode = ModeApresPasArriere;
        break;
    case ModePasAvant:
        f = TempsBase + Pas;
        TickBase = TickCourant;
        Mode = ModeApresPasAvant;
        break;
    default:
        TickBase = TickCourant;
        break;
    }
    if (f < 0) {
        T = 0;
        f = 0;
        TickBase = TickCourant;
    } else {
        T = uint32(f);
    }
    // Rebased at every new hundredth: the fraction is kept and nothing drifts.
    if (T != DernierT) {
        TickBase = TickCourant;
        TempsBase = float(f);
    }
    bool auBout = false;
    if ((Mode == ModeAvant || Mode == ModeApresPasAvant) && double(T) >= double(TempsFin) - 1) {
        T = uint32(std::max(int32(TempsFin - 1), 0));
        TempsBase = float(T);
        auBout = true;
    }
    if ((Mode == ModeArriere || Mode == ModeApresPasArriere) && T <= uint32(TempsDebut)) {
        T = uint32(TempsDebut);
        TempsBase = float(T);
        auBout = true;
    }
    bImageFixe = auBout || Mode == ModePause || Mode == ModeDebut || Mode == ModeApresPasAvant ||
                 Mode == ModeApresPasArriere;
    DernierT = T;
    if (Vitesse != DerniereVitesse || _Debut || Mode != DernierMode || bRecalerMusique)
        EnvoyerMusique();
    bRecalerMusique = false;
    DerniereVitesse = Vitesse;
    _Debut = false;
    DernierMode = Mode;

    for (int i = 0; i < KitesJouables(nbCV); ++i)
        if (_lpD3DRMIFrameInterpolator[i] &&
            Rate(_lpD3DRMIFrameInterpolator[i]->Interpolate(
                     float(T), nullptr, D3DRMINTERPOLATION_OPEN | D3DRMINTERPOLATION_LINEAR),
                 1))
            return;
    if (pFrameSoleil)
        pFrameSoleil->SetOrientation(_lpD3DRMF3World, SoleilX, 0, 0.7f, 0, 1, 0);
    PlacerCamera();
    if (Rate(pViewport->Render(_lpD3DRMF3World), 2))
        return;
    DessinerAides();
    Rate(pDevice->Update(), 5);
}

void TD3DDemo::DessinerAides() {
    if (Options.bSol)
        DessinerSol(*pViewport, KitesJouables(nbCV));
    for (int i = 0; i < KitesJouables(nbCV); ++i) {
        if (!bModele[i] || !_lpD3DRMIFrameInterpolator[i])
            continue;
        const IDirect3DRMInterpolator& kite = *_lpD3DRMIFrameInterpolator[i];
        if (Options.bTraces)
            DessinerTrace(*pViewport, kite, TabListeElt[i].Couleur, float(T));
        if (Options.bNumeros)
            DessinerNumero(*pViewport, kite, i + 1, TabListeElt[i].Couleur, float(T), AngleCamera);
    }
}

void TD3DDemo::AllerA(uint32 t) {
    T = t;
    DernierT = t;
    TempsBase = float(t);
    TickBase = GetTickCount();
    RecalerMusique();
    bARedessiner = true;
}

void TD3DDemo::RecalerMusique() {
    bRecalerMusique = Mode == ModeAvant && Vitesse == 10;
}

// No frame is drawn while the picture holds still, where each would have rebased the clock: the
// clock is rebased when the stillness ends, so that the time spent still does not count.
void TD3DDemo::Redessiner() {
    if (bImageFixe)
        TickBase = GetTickCount();
    bARedessiner = true;
}

bool TD3DDemo::ImageDue() const {
    return bARedessiner || (!bImageFixe && pDevice && pDevice->ReadyForFrame());
}

// The music plays only forwards at normal speed, from the position of T; the spoken calls, on
// a device of their own when there is no music, do the same.
void TD3DDemo::EnvoyerMusique() {
    for (const char* alias : {MusiqueEnCours ? "musique" : nullptr, AppelsEnCours ? "appels" : nullptr}) {
        if (!alias)
            continue;
        const std::string commande = Vitesse == 10 && Mode == ModeAvant
                                         ? FormatString("play %s from %d", alias, int32(T) * Vitesse)
                                         : FormatString("stop %s", alias);
        if (const MCIERROR reponse = CommandeMusique(commande.c_str()))
            MessageBox(nullptr,
                       FormatString(Traduit("Message", "play ou stop  raté :%d ").c_str(), int(reponse)).c_str(),
                       Traduit("Message", "fonction go()").c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}
