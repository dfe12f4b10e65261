/*
 * Runs the routine check in the background as a chain of steps on the editing thread and one on a
 * worker. A change restarts the Attente timer; its timeout creates the check, Construit advances
 * it in slices driven by the Tranches timer, and Lance hands the finished tracks to the thread.
 * The result comes back as a queued call to Recu, which publishes it only if no change came
 * meanwhile. Apart from the check it was given, the worker shares just the atomic Annule with the
 * editing thread, which alone touches the other members.
 */
#include "editor/TVerificationContinue.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <unordered_set>

#include "demo3d/TVerification.h"
#include "editor/TBD_Verification.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TFenDessinVerification.h"
#include "editor/TPanneauChronologie.h"
#include "elements/Elt.h"
#include "elements/EltsFeuille.h"
#include "model/ParamVerification.h"
#include "model/Routine.h"
#include "model/Terrain.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Strings.h"
#include "platform/win/TBrush.h"
#include "platform/win/TDC.h"
#include "platform/win/TPen.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"
#include "timeline/TChronologie.h"

namespace {

// The building of the tracks gives the editor back after this long, in milliseconds.
constexpr double TrancheMax = 4.0;
// A red of its own: the second kite's is pure red.
const TColor CouleurMarques(200, 0, 0);
// Below the editor's threads, which it must never slow down.
constexpr int PrioriteTravail = 5;

// The routine's lists as a check started on them: it goes on only while they stay so.
struct TEtatListes {
    // The address is compared as well as the versions, so another array of lists counts as a
    // change even if its versions happen to match.
    TListeCV* Listes = nullptr;
    uint32 Versions[NbMaxCV] = {};
    int Nb = 0;

    static TEtatListes Actuel() {
        TEtatListes e;
        e.Listes = TabLElt;
        e.Nb = nbCV;
        // All NbMaxCV slots are recorded, not just the first Nb, so the array has no part left out
        // of the comparison.
        for (int k = 0; k < NbMaxCV; ++k)
            e.Versions[k] = TabLElt[k].GetVersion();
        return e;
    }
    bool operator==(const TEtatListes& autre) const {
        if (Listes != autre.Listes || Nb != autre.Nb)
            return false;
        for (int k = 0; k < NbMaxCV; ++k)
            if (Versions[k] != autre.Versions[k])
                return false;
        return true;
    }
};

// Taken in Demarre and compared at the start of each slice, since building goes back to the event
// loop between slices.
TEtatListes EtatConstruction;

// A copy of the settings with the routine's present field and music, so later edits of those
// globals do not reach a check already started.
TParamVerification ParamActuels() {
    TParamVerification p = ParamVerification;
    p.Champ = Terrain;
    p.Musique = _FichierMusique;
    return p;
}

} // namespace

TVerificationContinue::TVerificationContinue(TFenCadre2& cadre) : Cadre(cadre) {
    Gadget = new TTextGadget(0, TGadget::Recessed, TTextGadget::Centre, 10);
    Gadget->SetLongestText(Traduit("Message", "9999 alertes").c_str());
    Gadget->SetClickHandler([this] { MontreRapport(); });
    Cadre.StatusBar->Insert(*Gadget);
    // Both timers fire once per start. Tranches has a zero interval: its slice runs after the
    // events already waiting, which keeps the editor responsive.
    Attente.setSingleShot(true);
    Attente.setInterval(Delai);
    QObject::connect(&Attente, &QTimer::timeout, this, [this] { Demarre(); });
    Tranches.setSingleShot(true);
    Tranches.setInterval(0);
    QObject::connect(&Tranches, &QTimer::timeout, this, [this] { Construit(); });
    SurChangementRoutine([this] { Change(); });
}

// The change hook goes first so that nothing starts again; the worker uses this and must have
// ended before the members are destroyed.
TVerificationContinue::~TVerificationContinue() {
    SurChangementRoutine({});
    Arrete();
}

// Turning it off does not wait for the worker: Annule asks it to stop, and a result already on its
// way is refused by Recu because bActive is false.
void TVerificationContinue::SetActive(bool active) {
    bActive = active;
    Cadre.CheckMenuItem(CM_VERIFICATIONCONTINUE, active ? MF_CHECKED : MF_UNCHECKED);
    if (active) {
        Change();
        return;
    }
    Attente.stop();
    Tranches.stop();
    pEnConstruction.reset();
    Annule = true;
    // The count would not follow the changes to come; the marks and the report stay.
    bCompte = false;
    MontreCompte();
}

void TVerificationContinue::Change() {
    // A check launched at generation 7 carries that number; once a change makes it 8, Recu drops
    // its result even if the worker finished before seeing Annule.
    ++Generation;
    // What is under way was of the routine before: the worker stops at its next step.
    Annule = true;
    Tranches.stop();
    pEnConstruction.reset();
    if (bActive)
        Attente.start();
}

void TVerificationContinue::Demarre() {
    pEnConstruction = std::make_unique<TVerification>(TabLElt, nbCV, ParamActuels());
    EtatConstruction = TEtatListes::Actuel();
    Construit();
}

void TVerificationContinue::Construit() {
    if (!pEnConstruction)
        return;
    // A file being read or the times being recomputed, inside a dialog: later.
    if (ChargementFichierEnCours || MiseAJourVTotaleEnCours) {
        Tranches.start();
        return;
    }
    // Catches lists that changed without Change being called: the tracks begun are dropped and the
    // wait starts over.
    if (!(TEtatListes::Actuel() == EtatConstruction)) {
        pEnConstruction.reset();
        Attente.start();
        return;
    }
    const auto debut = std::chrono::steady_clock::now();
    // The time is looked at between steps only, so a slice may overrun the limit by the length of
    // one step.
    while (!pEnConstruction->Construit() &&
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count() < TrancheMax)
        pEnConstruction->Etape(50, 0);
    if (pEnConstruction->Construit())
        Lance();
    else
        Tranches.start();
}

void TVerificationContinue::Lance() {
    // The former thread must be joined before Travail is assigned, as assigning to a joinable
    // std::thread ends the program. Annule is cleared only after that, or the old worker could
    // miss its order to stop.
    Arrete();
    Annule = false;
    bTravail = true;
    // Shared, because the worker and then the queued call each hold the check, and it must live
    // until the last of them is done.
    std::shared_ptr<TVerification> verification(pEnConstruction.release());
    const unsigned generation = Generation;
    Travail = std::thread([this, verification, generation] {
        // On Linux a thread id given to setpriority changes that thread alone; the editing thread
        // keeps its priority.
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), PrioriteTravail);
        // A cancelled check posts nothing. The queued connection runs Recu on this object's own
        // thread, where the interface may be touched.
        if (verification->Termine(Annule))
            QMetaObject::invokeMethod(
                this, [this, verification, generation] { Recu(generation, verification); }, Qt::QueuedConnection);
    });
}

// Blocks the caller until the worker returns. Annule stays true afterwards, so Lance has to clear
// it.
void TVerificationContinue::Arrete() {
    Annule = true;
    if (Travail.joinable())
        Travail.join();
    bTravail = false;
}

void TVerificationContinue::Recu(unsigned generation, std::shared_ptr<TVerification> verification) {
    // The worker has nothing left to do after posting its result, so this wait is short; it leaves
    // Travail ready for another thread.
    if (Travail.joinable())
        Travail.join();
    bTravail = false;
    if (generation == Generation && bActive)
        Publie(std::move(verification));
}

// Replaces the previous result everywhere at once. A finding with no place, no element or a
// non-finite position gets no mark on the sheet but still counts in Alertes and appears in the
// report.
void TVerificationContinue::Publie(std::shared_ptr<TVerification> verification) {
    pResultat = std::move(verification);
    LignesRapport = RapportVerification(*pResultat);
    Alertes = static_cast<int>(pResultat->Constats().size());
    bCompte = true;
    Marques.clear();
    // The elements are as the check saw them: the routine has not changed since it started.
    for (const TConstat& c : pResultat->Constats())
        if (c.bLieu && c.pElt && std::isfinite(c.Lieu.x) && std::isfinite(c.Lieu.y))
            Marques.push_back({c.pElt, c.pElt->Gett2Param(), c.pElt->Getp2Param(), c.Lieu, c.Feuille});
    MontreCompte();
    if (Cadre.pFenDesActive)
        Cadre.pFenDesActive->Invalidate();
    // Findings whose time is not finite cannot be put on the timeline and are left out there.
    if (TChronologie* chronologie = Cadre.Chronologie ? Cadre.Chronologie->GetChronologie() : nullptr) {
        std::vector<TChronologie::TAlerte> alertes;
        for (const TConstat& c : pResultat->Constats())
            if (std::isfinite(c.Temps))
                alertes.push_back({c.Temps, c.CV1});
        chronologie->MontreAlertes(std::move(alertes));
    }
}

// Alertes is -1 until a first result, which leaves the field blank. After that 0 gives "aucune
// alerte", 1 gives "1 alerte" and 3 gives "3 alertes".
void TVerificationContinue::MontreCompte() {
    if (!bCompte || Alertes < 0)
        Gadget->SetText("");
    else if (Alertes == 0)
        Gadget->SetText(Traduit("Message", "aucune alerte").c_str());
    else
        Gadget->SetText(
            FormatString(Traduit("Message", "%d alerte%s").c_str(), Alertes, Alertes > 1 ? "s" : "").c_str());
}

void TVerificationContinue::MontreRapport() {
    if (!pResultat)
        return;
    // A copy, so the index given by the dialog still matches its lines if a new result replaces
    // LignesRapport while it is open.
    const std::vector<TLigneRapport> lignes = LignesRapport;
    std::vector<std::string> textes;
    for (const TLigneRapport& l : lignes)
        textes.push_back(l.Texte);
    TBD_Verification(&Cadre, "BD_VERIFICATION", textes, [this, lignes](int i) {
        MontreElement(Cadre, lignes[i].pElt);
    }).Execute();
}

void TVerificationContinue::PeintMarques(TFenDessin& feuille, TDC& dc, const TEltsFeuille& elts) {
    if (Marques.empty() || feuille.IsImpression())
        return;
    // Only the elements of this sheet as they are now: an element gone or changed has no mark.
    std::unordered_set<const TElt*> presents;
    for (int k = 0; k < nbCV && k < NbMaxCV; ++k)
        for (TElt* e : elts.DuCV(k))
            presents.insert(e);
    // The marks are drawn in device pixels, the unit LPtoDP returns, so the sheet's mapping is put
    // aside here and set again at the end.
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(TPoint(0, 0));
    dc.SelectObject(TPen(CouleurMarques, 2));
    dc.SelectStockObject(NULL_BRUSH);
    const float rayon = TTerrain::EnUnites(Terrain.Envergure) / 2;
    for (const TMarque& m : Marques) {
        // The order of the tests matters: m.pElt may point to a deleted element, and is read only
        // once its address was found among those present.
        if (m.Feuille != feuille.NumFeuille || !presents.contains(m.pElt) || m.pElt->Gett2Param() != m.t2)
            continue;
        // Exact comparison is right here: the stored values were copied from the element, so they
        // are equal as long as it is untouched.
        if (const TPointf p2 = m.pElt->Getp2Param(); p2.x != m.p2.x || p2.y != m.p2.y)
            continue;
        const TPoint c = feuille.LPtoDP(m.Lieu);
        // The kite's size on the sheet, never smaller than a mark one sees.
        const TPoint bord = feuille.LPtoDP(TPointf(m.Lieu.x + rayon, m.Lieu.y));
        // A half wingspan of 4 pixels gives a radius of 6, one of 15 stays 15.
        const int r = std::max(6, std::abs(bord.x - c.x));
        // GDI leaves out the right and bottom edges of an ellipse and the last point of a line,
        // hence the extra pixel here and the 4 against 3 in the cross below.
        dc.Ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
        dc.MoveTo(c.x - 3, c.y - 3);
        dc.LineTo(c.x + 4, c.y + 4);
        dc.MoveTo(c.x + 3, c.y - 3);
        dc.LineTo(c.x - 4, c.y + 4);
    }
    // The stock brush and pen replace the hollow brush and red pen, so what is drawn next does not
    // inherit them.
    dc.SelectStockObject(WHITE_BRUSH);
    dc.SelectStockObject(BLACK_PEN);
    feuille.SetEchelle(dc);
}
