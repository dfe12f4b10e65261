#include "app/TApp.h"

#include "app/PlacementFenetres.h"
#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "editor/ExportVideoDemo.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "elements/Elt.h"
#include "files/EcritureElt.h"
#include "files/FiguresRecuperation.h"
#include "files/TAnnexeRoutine.h"
#include "model/Routine.h"
#include "platform/owl/TRecoveryCopy.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"
#include "resources/RegisterResources.h"

TApp::TApp(std::string routine) : RoutineDeDepart(std::move(routine)) {
    RegisterResources();
}

// The library owns only the main window; the demonstration frame goes with the application.
TApp::~TApp() {
    VideRoutineAvantFin();
}

void TApp::VideRoutineAvantFin() {
    for (int k = 0; k < NbMaxCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            e->CloseBD();
    ReinitialiseRoutine();
}

void TApp::InitMainWindow() {
    Globals.hInstance = this;
    Globals.pDemo = nullptr;
    Globals.bActive = 0;
    Globals.bInitialized = 0;

    pFenCadreEditeur = new TFenCadre2(nullptr);
    SetMainWindow(pFenCadreEditeur);
    pFenCadreEditeur->AssignMenu("mnu2");

    TFenApp::AttendEditeur = true;
    pFenCadreDemo = std::make_unique<TFenCadre>("CV");
    pFenCadreDemo->Create();
    pFenCadreDemo->AssignMenu("mnu");
    pFenCadreEditeur->Create();
    PlaceFenetres(*pFenCadreEditeur, *pFenCadreDemo);
    InstalleExportVideo();
}

// Frames are drawn only when the picture can change, and a moving picture at the display's
// pace: the idle call answers false to wait for the next event, which the display's next
// refresh, a command or a new size is.
bool TApp::IdleAction(long) {
    if (!Demarre) {
        Demarre = true;
        Demarrage();
    }
    if (Globals.bActive != 1 || Globals.bInitialized != 1 || !Globals.pDemo->ImageDue())
        return false;
    Globals.pDemo->Go();
    pFenCadreDemo->AfficherTemps(Globals.pDemo->T);
    return Globals.pDemo->ImageDue();
}

void TApp::Demarrage() {
    SupprimeTemporairesPerimes(TRecoveryCopy::Path());
    if (TRecoveryCopy::Exists()) {
        const std::string original = TRecoveryCopy::Original();
        const std::string question = FormatString(
            Traduit("Message",
                    "Le programme a été arrêté le %s sans que les modifications de la routine « %s » soient "
                    "enregistrées.\nUne copie en a été gardée : l'ouvrir ?")
                .c_str(),
            TRecoveryCopy::WrittenAt().c_str(), original.empty() ? "sans nom" : original.c_str());
        if (MessageBox(pFenCadreEditeur, question.c_str(), Traduit("Message", "Récupération").c_str(),
                       MB_YESNO | MB_ICONQUESTION) == IDYES)
            pFenCadreEditeur->OuvrirRecuperation(TRecoveryCopy::Path(), TRecoveryCopy::Folder(), original,
                                                 TRecoveryCopy::OriginalFingerprint());
        TRecoveryCopy::Discard();
    }
    // The routine of the command line is opened as "Ouvrir" would.
    if (!RoutineDeDepart.empty())
        pFenCadreEditeur->OuvrirNomme(RoutineDeDepart);
    RoutineDeDepart.clear();
}

namespace {

// Unsaved work goes into the recovery copy, with the figures it draws on and its sidecar (the calls,
// the tempo and the field, which may be all that changed).
void GardeTravail() {
    if (!RoutineModifiee())
        return;
    std::vector<TRecoveryCopy::TJoint> joints = FiguresRecuperation();
    if (std::string annexe = AnnexeRoutine.Texte(); !annexe.empty())
        joints.push_back({TAnnexeRoutine::NomDansCopie, std::move(annexe)});
    TRecoveryCopy::Write(FichierRoutine, EcritRoutine, joints, EmpreinteRoutine.EtatActuel());
}

} // namespace

void TApp::TerminationRequested(int signal) {
    GardeTravail();
    if (pFenAppDemo)
        pFenAppDemo->FermeDemo();
    TApplication::TerminationRequested(signal);
}

void TApp::EndedWithinLoop() {
    GardeTravail();
    VideRoutineAvantFin();
}
