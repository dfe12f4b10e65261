/*
 * Carries out the demonstration window's commands and governs the life of the scene held in
 * Globals. EvCommand picks out the identifiers it knows, Trt_Menu hands each to the handler of its
 * group, and the playback, speed and view handlers write straight into the scene before a redraw
 * is asked for. Start time, options and team are kept outside the scene, so they outlive it and
 * InitDemo gives them to the next one. Painting relies on Globals.bInitialized, the commands on
 * Globals.pDemo. Music opens after the scene is built and stops before it is destroyed.
 */
#include "demo3d/TFenApp.h"

#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "demo3d/CommandeMusique.h"
#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenCadre.h"
#include "demo3d/TFeuilleDemo.h"
#include "elements/Troncature.h"
#include "model/Routine.h"
#include "platform/mci/Mci.h"
#include "platform/owl/TButtonGadget.h"
#include "platform/owl/TInputDialog.h"
#include "platform/owl/TSliderGadget.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTextGadget.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/win/Interaction.h"
#include "platform/win/SaisieNombre.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"
#include "resources/MenuDemo.h"

namespace {

constexpr int NbTeams = 5;
constexpr float DixDegres = 0.17453294f;

void Bip() {
    MessageBeep(static_cast<unsigned>(-1));
}

// v clamped to [bas, haut], with a beep when it had to be.
template <typename T> T Borne(T v, T bas, T haut) {
    // The limits themselves pass silently: with 2 to 40, 40 comes back as it is, while 44 beeps
    // and gives 40.
    if (v < bas || v > haut) {
        Bip();
        return std::clamp(v, bas, haut);
    }
    return v;
}

bool EstPasAPas(unsigned commande) {
    return commande == CM_PASAVANT || commande == CM_PASARRIERE;
}

} // namespace

TFenApp::TFenApp(TFenCadre* cadre)
    : TWindow(cadre), pFenCadre(cadre), DerniereCommande(CM_PAUSE), bAttendEditeur(AttendEditeur) {
    // The request has just been copied into bAttendEditeur; clearing it keeps it from applying to
    // the next window made.
    AttendEditeur = false;
    pFenAppDemo = this;
    Team = 1;
    _FichierMusique.clear();
    MusiqueEnCours = false;
}

TFenApp::~TFenApp() {
    // The scene renders into this window: it must not outlive it.
    FermeDemo();
    // A window made since may have registered itself in its place, and that registration must
    // stay.
    if (pFenAppDemo == this)
        pFenAppDemo = nullptr;
}

// The scene's OpenGL view cannot be made while the window paints: the default scene is built
// when the window first gets its size, just before its first paint.
void TFenApp::EvSize(unsigned sizeType, const TSize& size) {
    TWindow::EvSize(sizeType, size);
    // Empty sizes are passed over without setting bPeinte, so the first usable size is the one
    // that counts.
    if (bPeinte || size.cx <= 0 || size.cy <= 0)
        return;
    // Set before InitDemo runs, so that a size event arriving while the scene is being built
    // cannot start a second one.
    bPeinte = true;
    if (bAttendEditeur) {
        bScenePendante = true;
        return;
    }
    InitDemo(1, 1000.0f);
}

void TFenApp::EditeurPeint() {
    if (!bScenePendante)
        return;
    bScenePendante = false;
    // The window may be gone by then: the demonstration's window of the moment builds it.
    QTimer::singleShot(0, [] {
        // Tested again when the timer fires, as a demonstration may have been built in between.
        // The lambda captures nothing, so it holds no pointer to a destroyed window.
        if (pFenAppDemo && !Globals.pDemo && !Globals.bInitialized)
            pFenAppDemo->InitDemo(1, 1000.0f);
    });
}

void TFenApp::Paint(TDC& dc, bool, TRect&) {
    if (Globals.bInitialized)
        Globals.pDemo->pWinDevice->HandlePaint(&dc);
}

bool TFenApp::EvCommand(unsigned id) {
    if (id == CM_EXPORTERVIDEO) {
        if (ExporterVideo)
            ExporterVideo(*this);
        return true;
    }
    // The ranges rely on the numbering in MenuDemo.h: with NbTeams at 5, CM_TEAM1 + 4 is the last
    // team accepted. An identifier added outside them goes to the base class and never reaches
    // Trt_Menu.
    if ((id >= CM_LECTURE && id <= CM_REGLAGESDEFAUT) || (id >= CM_TEAM1 && id < CM_TEAM1 + NbTeams) ||
        (id >= CM_TEMPSDEBUT && id <= CM_FIN) || id == CM_ANNONCERAPPELS) {
        Trt_Menu(id);
        return true;
    }
    return TWindow::EvCommand(id);
}

void TFenApp::Trt_Menu(unsigned id) {
    if (id >= CM_TEAM1 && id < CM_TEAM1 + NbTeams) {
        ChoisirTeam(id);
        return;
    }
    if (id == CM_TEMPSDEBUT) {
        SaisirTempsDebut();
        return;
    }
    if (id >= CM_SOLFENETRE && id <= CM_TRACES) {
        BasculerOption(id);
        return;
    }
    if (id == CM_ANNONCERAPPELS) {
        VoixAppels.SetActive(!VoixAppels.Active());
        pFenCadre->CheckMenuItem(id, VoixAppels.Active() ? MF_CHECKED : MF_UNCHECKED);
        return;
    }
    // The commands above work without a scene; the handlers below dereference Globals.pDemo
    // untested and count on this check.
    if (!Globals.pDemo)
        return;
    // The last three branches compare upper bounds only, so they need the identifiers numbered
    // playback, then speed, then view, and the single commands have to be picked out before them.
    if (id == CM_GLISSIERETEMPS)
        AllerAuTemps();
    else if (id == CM_LECTUREPAUSE)
        Lecture(Globals.pDemo->Mode == ModeAvant ? CM_PAUSE : CM_LECTURE);
    else if (id == CM_FIN)
        AllerALaFin();
    else if (id <= CM_PASARRIERE)
        Lecture(id);
    else if (id <= CM_VITESSENORMALE)
        Vitesse(id);
    else
        Scene(id);
    // Every command is seen in the next frame, and the music follows a new mode or speed there.
    Globals.pDemo->Redessiner();
}

void TFenApp::Lecture(unsigned id) {
    TD3DDemo& demo = *Globals.pDemo;
    const char* message = nullptr;
    switch (id) {
    case CM_LECTURE:
        demo.Mode = ModeAvant;
        message = "Lecture avant";
        break;
    case CM_PAUSE:
        demo.Mode = ModePause;
        message = "Pause Lecture";
        break;
    case CM_ARRIERE:
        demo.Mode = ModeArriere;
        message = "Lecture arrière";
        break;
    case CM_DEBUT:
        demo.Mode = ModeDebut;
        _Debut = true;
        message = "Retour au début";
        break;
    case CM_PASAVANT:
        demo.Mode = ModePasAvant;
        message = "Pas à Pas Avant";
        break;
    case CM_PASARRIERE:
        demo.Mode = ModePasArriere;
        message = "Pas à Pas Arrière";
        break;
    default:
        return;
    }
    // Vitesse reads this to choose what it changes: after a step command it acts on the step, and
    // a later pause or play brings it back to the playback speed. An unknown identifier has
    // returned above, leaving it untouched.
    DerniereCommande = id;
    pFenCadre->pBarreEtat->SetText(message);
    // A command from the menu presses its button too.
    if (TButtonGadget* b = pFenCadre->BoutonLecture(id))
        b->SetButtonState(TButtonGadget::Down);
    if (id == CM_LECTURE) {
        AfficherPas();
        AfficherVitesse();
    }
}

// The same three commands serve two quantities. Pas doubles or halves, from 80 to 160 and up to
// 1280, or down to 5. Vitesse is a divisor, so faster means smaller: from 10 it goes 8, 6, 4, 2,
// and a further request beeps and stays at 2.
void TFenApp::Vitesse(unsigned id) {
    TD3DDemo& demo = *Globals.pDemo;
    const bool pas = EstPasAPas(DerniereCommande);
    switch (id) {
    case CM_PLUSRAPIDE:
        if (pas)
            demo.Pas = Borne(demo.Pas * 2, 5, 1280);
        else
            demo.Vitesse = Borne(demo.Vitesse - (demo.Vitesse >= 20 ? 6 : 2), 2, 40);
        break;
    // Slower goes by 2 below 20 and by 6 from there: 18, 20, 26, 32, 38, then 44 is brought back
    // to 40 with a beep. Going faster from 40 gives 34, 28, 22, 16, so the way back passes through
    // other values.
    case CM_PLUSLENT:
        if (pas)
            demo.Pas = Borne(demo.Pas / 2, 5, 1280);
        else
            demo.Vitesse = Borne(demo.Vitesse + (demo.Vitesse >= 20 ? 6 : 2), 2, 40);
        break;
    default:
        if (pas)
            demo.Pas = 80;
        else
            demo.Vitesse = 10;
        break;
    }
    if (pas)
        AfficherPas();
    else if (id == CM_VITESSENORMALE)
        pFenCadre->pGadgetV->SetText(Traduit("Message", "V = 1 (normal)").c_str());
    else
        AfficherVitesse();
}

void TFenApp::Scene(unsigned id) {
    TD3DDemo& demo = *Globals.pDemo;
    switch (id) {
    case CM_ROTATIONGAUCHE:
        demo.AngleCamera += DixDegres;
        break;
    case CM_ROTATIONDROITE:
        demo.AngleCamera -= DixDegres;
        break;
    // Zooming in from the default 215 reaches 35 after nine commands; the tenth asks for 15, beeps
    // and stops at 20.
    case CM_ZOOMPLUS:
        demo.DistanceCamera = Borne(demo.DistanceCamera - 20, 20.0f, 300.0f);
        break;
    case CM_ZOOMMOINS:
        demo.DistanceCamera = Borne(demo.DistanceCamera + 20, 20.0f, 300.0f);
        break;
    case CM_DEPLACEMENTHAUT:
        demo.PosCamera.y = Borne(demo.PosCamera.y + 5, 0.0f, 100.0f);
        break;
    case CM_DEPLACEMENTBAS:
        demo.PosCamera.y = Borne(demo.PosCamera.y - 5, 0.0f, 100.0f);
        break;
    case CM_SOLEILGAUCHE:
        demo.SoleilX = Borne(demo.SoleilX + 0.1f, -1.0f, 1.0f);
        break;
    case CM_SOLEILDROITE:
        demo.SoleilX = Borne(demo.SoleilX - 0.1f, -1.0f, 1.0f);
        break;
    // These values lie within the limits applied above, so they are written without Borne.
    case CM_REGLAGESDEFAUT:
        demo.SoleilX = -0.7f;
        demo.DirCamera[0] = 0;
        demo.DirCamera[1] = 1;
        demo.PosCamera = {0, 54, -215};
        demo.AngleCamera = 0;
        demo.DistanceCamera = 215;
        break;
    default:
        break;
    }
}

// Rewrites every team's mark from Team, which counts from 1, so the previous mark goes without
// having to be remembered.
void TFenApp::MontreTeam() {
    for (int i = 0; i < NbTeams; ++i)
        pFenCadre->CheckMenuItem(CM_TEAM1 + i, i + 1 == Team ? MF_CHECKED : MF_UNCHECKED);
}

void TFenApp::ChoisirTeam(unsigned id) {
    // Only another team is an edit; the same one chosen again reruns the demonstration.
    const bool autre = Team != int32(id - CM_TEAM1 + 1);
    // Null when the team is unchanged, so no step opens in the editor's history, though Demo still
    // runs below. For another team, both the change of Team and the rerun fall between
    // DebutEdition and FinEdition and make one step.
    TFeuilleDemo* feuille = autre ? pFenDes0 : nullptr;
    if (feuille)
        feuille->DebutEdition("équipe");
    if (autre)
        MarqueModification();
    Team = int32(id - CM_TEAM1 + 1);
    MontreTeam();
    if (pFenDes0)
        pFenDes0->Demo();
    if (feuille)
        feuille->FinEdition();
}

void TFenApp::SaisirTempsDebut() {
    char texte[50];
    std::snprintf(texte, sizeof texte, "%d", TempsDebut);
    if (TInputDialog(this, "instant du début", "Saisissez un nombre :", texte, sizeof texte).Execute() !=
        IDOK)
        return;
    Bip();
    long long lu = 0;
    const TSaisie etat = LitSaisieEntiere(texte, static_cast<long long>(LimiteTemps), lu);
    // A refused entry leaves the stored start time, the scene and the tool bar's field as they
    // were; lu is used only after a successful reading.
    if (etat != TSaisie::Lue) {
        pFenCadre->pBarreEtat->SetText(FormatString(etat == TSaisie::HorsLimites ? "!!!! Valeur hors limites : \"%s\""
                                                                                  : "!!!! Valeur non numérique : \"%s\"",
                                                    texte)
                                           .c_str());
        return;
    }
    // Kept here even without a scene: InitDemo passes it to the next one.
    TempsDebut = static_cast<int32>(lu);
    if (Globals.pDemo)
        Globals.pDemo->TempsDebut = TempsDebut;
    pFenCadre->pGadgetDebut->SetText(FormatString("%d", TempsDebut).c_str());
}

void TFenApp::BasculerOption(unsigned id) {
    // The last choice takes in any other identifier, so this counts on Trt_Menu letting through
    // only the three options.
    bool& option = id == CM_SOLFENETRE ? Options.bSol : id == CM_NUMEROSCV ? Options.bNumeros : Options.bTraces;
    option = !option;
    pFenCadre->CheckMenuItem(id, option ? MF_CHECKED : MF_UNCHECKED);
    if (Globals.pDemo) {
        Globals.pDemo->Options = Options;
        // Trt_Menu returns right after this handler, before its own redraw, so the redraw is asked
        // for here.
        Globals.pDemo->Redessiner();
    }
}

// The slider moves the clock, never the start time; holding the start time ("&Début") would
// take the clock back at once, so the demonstration pauses there.
void TFenApp::AllerAuTemps() {
    TD3DDemo& demo = *Globals.pDemo;
    if (demo.Mode == ModeDebut)
        Lecture(CM_PAUSE);
    // A negative position is raised to 0 before the unsigned conversion, which would turn -1 into
    // 4294967295.
    demo.AllerA(uint32(std::max(0, pFenCadre->pGlissiereTemps->GetPosition())));
    pFenCadre->AfficherTemps(demo.T);
}

// The last hundredth of the routine, held still, as forward playback stops there.
void TFenApp::AllerALaFin() {
    TD3DDemo& demo = *Globals.pDemo;
    Lecture(CM_PAUSE);
    // An end of 1000 gives 999. The subtraction is done signed, so an end of 0 gives -1 and then 0
    // rather than a huge time.
    demo.AllerA(uint32(std::max(0, int32(demo.TempsFin) - 1)));
    pFenCadre->AfficherTemps(demo.T);
}

void TFenApp::AfficherPas() {
    pFenCadre->pGadgetPas->SetText(
        FormatString(Traduit("Message", "Pas = %d").c_str(), Globals.pDemo->Pas).c_str());
}

void TFenApp::AfficherVitesse() {
    char vitesse[32];
    // Two significant digits of the speed relative to normal: a divisor of 10 shows 1, 6 shows 1.7
    // and 40 shows 0.25.
    gcvt(10.0 / Globals.pDemo->Vitesse, 2, vitesse);
    pFenCadre->pGadgetV->SetText(FormatString("V = %s", vitesse).c_str());
}

// Builds a scene only when none is initialised; otherwise nbCV and tFin go unused and the existing
// scene is paused and redrawn. A caller wanting a new scene must call FermeDemo first.
void TFenApp::InitDemo(int nbCV, float tFin) {
    bScenePendante = false;
    ArreterMusique();
    if (!Globals.bInitialized) {
        Globals.pDemo =
            std::make_unique<TD3DDemo>(this, Globals.hInstance, &Globals.bInitialized, nbCV, tFin, Team);
        // The constructor reports success through the flag whose address it was given. A scene
        // that failed is destroyed at once, so that a non-null pDemo keeps meaning a usable scene.
        if (!Globals.bInitialized) {
            Globals.pDemo.reset();
        } else {
            Globals.bActive = true;
            Globals.pDemo->Mode = ModePause;
        }
        _Debut = true;
        OuvrirMusique();
        if (!Globals.bInitialized)
            return;
    } else {
        Globals.pDemo->Mode = ModePause;
        Globals.pDemo->Redessiner();
    }
    // The new scene waits for the play command.
    pFenCadre->pBarreEtat->SetText(Traduit("Message", "Pause Lecture").c_str());
    AfficherPas();
    AfficherVitesse();
    Globals.pDemo->TempsDebut = TempsDebut;
    pFenCadre->pGadgetDebut->SetText(FormatString("%d", TempsDebut).c_str());
    Globals.pDemo->Options = Options;
    // A routine's times are at most LimiteTemps; a scene's end beyond them stays within the slider's range.
    pFenCadre->pGlissiereTemps->SetRange(0, Tronque(std::min<double>(Globals.pDemo->TempsFin, LimiteTemps)));
    pFenCadre->pGlissiereTemps->SetPosition(Tronque(std::min<double>(Globals.pDemo->T, LimiteTemps)));
    // Said once in the window's life, in place of the pause message, so that rebuilding the scene
    // does not repeat it.
    if (MusiqueEnCours && !bSansSonSignale && !MciHasAudioOutput("musique")) {
        bSansSonSignale = true;
        pFenCadre->pBarreEtat->SetText(
            Traduit("Message", "Aucune sortie audio : la démonstration joue sans musique").c_str());
    }
}

void TFenApp::FermeDemo() {
    ArreterMusique();
    // Lowered before the destruction, so that a paint or activation arriving meanwhile does not
    // reach for the scene.
    Globals.bInitialized = false;
    Globals.pDemo.reset();
}

void TFenApp::ArreterMusique() {
    VoixAppels.Fermer();
    if (!MusiqueEnCours)
        return;
    // Lowered before the commands, because a failure message runs its own event loop, and a call
    // coming back here then must not stop the music again.
    MusiqueEnCours = false;
    if (CommandeMusique("stop musique wait"))
        MessageBox(this, Traduit("Message", "échec stop").c_str(), Traduit("Message", "Musique").c_str(),
                   MB_OK);
    // Tried even when the stop failed: while the device stays open its alias is taken, and the
    // next open under the name musique would be refused.
    if (CommandeMusique("close musique wait"))
        MessageBox(this, Traduit("Message", "échec fermeture fichier").c_str(),
                   Traduit("Message", "Musique").c_str(), MB_OK);
}

void TFenApp::OuvrirMusique() {
    OuvrirFichierMusique();
    VoixAppels.Poser();
}

void TFenApp::OuvrirFichierMusique() {
    MusiqueEnCours = false;
    // No file chosen is an ordinary case: the demonstration runs without music and without a
    // message.
    if (_FichierMusique.empty())
        return;
    // Quoted, so that a path with blanks or command words opens that file.
    const std::string commande = FormatString("open \"%s\" alias musique wait", _FichierMusique.c_str());
    const MCIERROR erreur = CommandeMusique(commande.c_str());
    if (erreur == 0) {
        MusiqueEnCours = true;
        return;
    }
    std::string texte = "Redéfinissez le chemin du fichier .wav avec menu/fichier/musique\n"
                        "Vérifiez que le chemin ne possède ni espace, ni caractère accentué\n"
                        "N'utilisez pas le répertoire Mes Documents";
    // The reason, when the sound layer knows it: a file it refuses is not a matter of its path.
    if (const std::string raison = MciErrorText(erreur); !raison.empty())
        texte += FormatString("\n\n« %s » : %s.", _FichierMusique.c_str(), raison.c_str());
    MessageBox(this, texte.c_str(), Traduit("Message", "Echec ouverture Musique").c_str(), MB_OK);
}
