/*
 * Puts the timeline under the list pane and links it to the rest of the editor. The constructor
 * builds a hidden splitter, then registers callbacks for the sidecar, the measure texts and the
 * calls' overlay, all of which reach into the timeline; the destructor withdraws them before
 * deleting it. Showing or hiding goes through Montre, which has the frame lay itself out again,
 * and Place then shares out the rectangle. The timeline's requests are passed on to the editor's
 * own functions, or to the 3D demonstration for the clock.
 */
#include "editor/TPanneauChronologie.h"

#include <QSettings>
#include <QSplitter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "editor/EditionAppels.h"
#include "editor/IncrustationAppels.h"
#include "editor/TBDElt.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TFenDessinVerification.h"
#include "editor/TFenListe.h"
#include "elements/Elt.h"
#include "files/TAnnexeRoutine.h"
#include "model/Routine.h"
#include "platform/owl/TSliderGadget.h"
#include "platform/owl/UserSettings.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"
#include "resources/MenuDemo.h"
#include "timeline/TChronologie.h"
#include "timeline/TToileChronologie.h"

namespace {

const QString CleMontree = QStringLiteral("Chronologie/Montree");
const QString CleHauteur = QStringLiteral("Chronologie/Hauteur");
constexpr int HauteurParDefaut = 216;
// Enough for the controls, the ruler, the calls, the waveform and two kites.
constexpr int HauteurMin = 166;

} // namespace

TPanneauChronologie::TPanneauChronologie(TFenCadre2& cadre) : Cadre(cadre) {
    Separateur = new QSplitter(Qt::Vertical, cadre.GetClientHandle());
    // Neither pane can be dragged down to nothing.
    Separateur->setChildrenCollapsible(false);
    // Holds the list pane's place: the pane itself is the frame's own child window, laid over it.
    PlaceListe = new QWidget(Separateur);
    PlaceListe->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceListe->setMinimumHeight(20);
    Chronologie = new TChronologie(*this, Separateur);
    // The order of insertion gives the indexes used below: 0 for the list's place, 1 for the
    // timeline. Only index 0 stretches, so extra height goes to the list.
    Separateur->addWidget(PlaceListe);
    Separateur->addWidget(Chronologie);
    Separateur->setStretchFactor(0, 1);
    Separateur->setStretchFactor(1, 0);
    Separateur->hide();
    // Qt emits this signal for a drag of the handle, not for setSizes, so the layout done in Place
    // never overwrites the height the user chose.
    QObject::connect(Separateur, &QSplitter::splitterMoved, Separateur, [this] {
        SuitListe();
        UserSettings()->setValue(CleHauteur, Chronologie->height());
    });
    Chronologie->EcritSection = [](const QString& section, const QJsonObject& valeurs) {
        AnnexeRoutine.EcritSection(section, valeurs);
    };
    Chronologie->QuandMusique = [this] { MontreParDefaut(); };
    Abonnement = AnnexeRoutine.Abonne(
        [this] { Chronologie->LitSections(AnnexeRoutine.Section("tempo"), AnnexeRoutine.Section("vue")); });
    // These two hooks are global and capture this: they must not outlive the panel.
    TFenCadre::MesureDuTemps = [this](uint32 t) { return Chronologie->Tempo().TexteMesure(t).toStdString(); };
    TIncrustationAppels::Installe([this]() -> const TCarteTempo& { return Chronologie->Tempo(); });
    MontreParDefaut();
}

// The callbacks go first because they use Chronologie, which is deleted with Separateur, its
// parent, as is PlaceListe.
TPanneauChronologie::~TPanneauChronologie() {
    TFenCadre::MesureDuTemps = {};
    TIncrustationAppels::Retire();
    AnnexeRoutine.Desabonne(Abonnement);
    delete Separateur;
}

void TPanneauChronologie::MontreParDefaut() {
    const auto reglages = UserSettings();
    Montre(reglages->contains(CleMontree) ? reglages->value(CleMontree).toBool() : !_FichierMusique.empty());
}

// Montree changes only inside Montre, so both lines see the old state and the stored choice
// matches what is shown.
void TPanneauChronologie::Bascule() {
    UserSettings()->setValue(CleMontree, !Montree);
    Montre(!Montree);
}

// The menu mark is set before the early return: the first call may ask for the hidden state the
// panel already has, and the menu must still show it.
void TPanneauChronologie::Montre(bool montree) {
    Cadre.CheckMenuItem(CM_CHRONOLOGIE, montree ? MF_CHECKED : MF_UNCHECKED);
    if (montree == Montree)
        return;
    Montree = montree;
    Separateur->setVisible(montree);
    // A frame that has no client width yet is not laid out.
    if (Cadre.LargeurClient > 0)
        Cadre.EvSize(0, Cadre.GetClientRect().Size());
    if (montree)
        Chronologie->Verifie();
}

// With no stored height, h = 400 gives the timeline 200 and h = 600 gives 216, the upper limit.
// For h = 180, half is raised to 166, then cut to 140 so that 40 pixels stay above it.
void TPanneauChronologie::Place(int x, int y, int w, int h) {
    if (!Montree) {
        Cadre.pFenListe->MoveWindow(x, y, w, h);
        return;
    }
    Separateur->setGeometry(x, y, w, h);
    // Unless the user set it, the timeline takes half the room under the sheet, within limits.
    const int voulue = UserSettings()->value(CleHauteur, std::clamp(h / 2, HauteurMin, HauteurParDefaut)).toInt();
    // In a frame too short for the timeline's least height, the room left wins.
    const int chrono = std::min(std::max(voulue, Chronologie->minimumSizeHint().height()), std::max(0, h - 40));
    Separateur->setSizes({std::max(0, h - chrono - Separateur->handleWidth()), chrono});
    SuitListe();
}

// The place's geometry is relative to the splitter, while the list pane is positioned in the
// frame: the splitter's own position has to be added.
void TPanneauChronologie::SuitListe() {
    const QRect r = PlaceListe->geometry().translated(Separateur->pos());
    Cadre.pFenListe->MoveWindow(r.x(), r.y(), r.width(), r.height());
}

void TPanneauChronologie::RoutineTouchee() {
    Chronologie->RoutineTouchee();
}

void TPanneauChronologie::FeuillePeinte() {
    Chronologie->FeuillePeinte();
}

void TPanneauChronologie::ChoisitElt(TElt* e) {
    MontreElement(Cadre, e);
}

TElt* TPanneauChronologie::EltCourant() const {
    return TFenDessin::pEltCourant;
}

// The cast gives null when the element has no window or one that is not a TFenDessin; the time is
// set all the same.
void TPanneauChronologie::FixeTemps(TElt* e, int t) {
    TBDElt::FixeTemps(e, t);
    if (auto* feuille = dynamic_cast<TFenDessin*>(e->pFen))
        feuille->Invalidate();
}

void TPanneauChronologie::PlaceHorloge(int t) {
    if (!pFenAppDemo || !Globals.pDemo)
        return;
    pFenAppDemo->pFenCadre->pGlissiereTemps->SetPosition(t);
    pFenAppDemo->EvCommand(CM_GLISSIERETEMPS);
}

// Without a demonstration it returns false and leaves t and enLecture as they were, so callers
// must initialise them.
bool TPanneauChronologie::Horloge(int& t, bool& enLecture) const {
    if (!Globals.pDemo)
        return false;
    t = static_cast<int>(Globals.pDemo->T);
    enLecture = Globals.pDemo->Mode == ModeAvant || Globals.pDemo->Mode == ModeArriere;
    return true;
}

void TPanneauChronologie::Message(const std::string& texte) {
    if (Cadre.pFenDesActive)
        Cadre.pFenDesActive->MessageErreur(texte.c_str());
}

int TPanneauChronologie::AjouteAppel(int t) {
    return ::AjouteAppel(&Cadre, t);
}

int TPanneauChronologie::EditeAppel(int i) {
    return ::EditeAppel(&Cadre, i);
}

int TPanneauChronologie::DeplaceAppel(int i, int t) {
    return ::DeplaceAppel(i, t);
}

void TPanneauChronologie::SupprimeAppel(int i) {
    ::SupprimeAppel(i);
}

// The clock wins over the current element. Otherwise Cherche fills k and i with the element's kite
// and rank, and its start is rounded: 2499.6 becomes 2500. With no current element, or one not
// among the blocks, the call goes at 0.
void TPanneauChronologie::AjouteAppelALaTete() {
    int t = 0;
    bool enLecture = false;
    int k = 0, i = 0;
    if (!Horloge(t, enLecture)) {
        Chronologie->Verifie();
        const TBlocsChronologie& blocs = Chronologie->GetBlocs();
        t = TFenDessin::pEltCourant && blocs.Cherche(TFenDessin::pEltCourant, k, i)
                ? static_cast<int>(std::lround(blocs.DuCV(k)[static_cast<std::size_t>(i)].Debut))
                : 0;
    }
    const int appel = AjouteAppel(std::max(0, t));
    // The call made is seen where it went.
    if (appel >= 0)
        Montre(true);
    // Also reached with a negative result, when no call was made.
    Chronologie->Toile->ChoisitAppel(appel);
}
