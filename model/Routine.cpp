/*
 * Defines the process-wide state of the routine and its unsaved mark. The lists are reached
 * through pointers such as TabLElt and Tampon, which can be exchanged without moving a node. An
 * edit goes through MarqueModification, which counts it and tells one observer of the change, and
 * a second observer only when the mark itself changes.
 */
#include "model/Routine.h"

#include "model/Terrain.h"

TListeCV TabListeElt[NbMaxCV];
TListeCV AncTabListeElt[NbMaxCV];
TListeCV TabLE[NbMaxCV];
TListeCV TamponTabListeElt;
TListeCV TamponTabListeElt2;

TListeCV* TabLElt = TabListeElt;
TListeCV* AncTabLElt = AncTabListeElt;
TListeCV* TLE = TabLE;
TListeCV* Tampon = &TamponTabListeElt;
TListeCV* Tampon2 = &TamponTabListeElt2;
TPointf PointDebutTampon;

int32 nbCV = 1;
int32 Team = 1;
std::string _FichierMusique;
std::string FichierRoutine;
TEmpreinteRoutine EmpreinteRoutine;
bool ChargementFichierEnCours = false;
bool MiseAJourVTotaleEnCours = false;
int32 NbFenDesOuvertes = 0;
int32 NumFActive = 0;

namespace {

bool Modifiee = false;
uint32 Modifications = 0;
std::function<void()> ObservateurEtat;
std::function<void()> ObservateurChangements;

void SignaleEtat() {
    if (ObservateurEtat)
        ObservateurEtat();
}

} // namespace

const TColor CouleursCV[NbMaxCV] = {TColor::Black,   TColor::LtRed,     TColor::LtBlue,
                                    TColor::LtGreen, TColor::LtMagenta, TColor::LtCyan};

void InitListesCV() {
    for (int k = 0; k < NbMaxCV; ++k)
        TabListeElt[k].SetNumCoul(k, CouleursCV[k]);
}

// Empties the arrays themselves, not what the pointers name, so earlier exchanges do not matter.
// The pointers return to their first arrays because InitListesCV numbers TabListeElt alone. The
// Modifications counter and both observers are kept, and neither observer is called.
void ReinitialiseRoutine() {
    for (int k = 0; k < NbMaxCV; ++k) {
        TabListeElt[k].Vide();
        AncTabListeElt[k].Vide();
        TabLE[k].Vide();
    }
    TamponTabListeElt.Vide();
    TamponTabListeElt2.Vide();
    TabLElt = TabListeElt;
    AncTabLElt = AncTabListeElt;
    TLE = TabLE;
    Tampon = &TamponTabListeElt;
    Tampon2 = &TamponTabListeElt2;
    PointDebutTampon = TPointf();
    InitListesCV();
    nbCV = 1;
    Team = 1;
    _FichierMusique.clear();
    FichierRoutine.clear();
    EmpreinteRoutine = {};
    ChargementFichierEnCours = false;
    MiseAJourVTotaleEnCours = false;
    NbFenDesOuvertes = 0;
    NumFActive = 0;
    Terrain = TTerrain{};
    Modifiee = false;
}

bool RoutineModifiee() {
    return Modifiee;
}

void MarqueModification() {
    if (ChargementFichierEnCours || MiseAJourVTotaleEnCours)
        return;
    // Counted and told before the mark is tested: three edits after a save add 3 to Modifications
    // and give three change signals but one state signal. During the first, the change observer
    // still sees RoutineModifiee() false.
    ++Modifications;
    SignaleChangementRoutine();
    if (Modifiee)
        return;
    Modifiee = true;
    SignaleEtat();
}

uint32 NbModifications() {
    return Modifications;
}

void DefinitRoutineModifiee(bool modifiee) {
    if (modifiee == Modifiee)
        return;
    Modifiee = modifiee;
    SignaleEtat();
}

// Signals even when nothing was unsaved, unlike DefinitRoutineModifiee, which stays silent if the
// mark does not change.
void MarqueRoutineEnregistree() {
    Modifiee = false;
    SignaleEtat();
    SignaleChangementRoutine();
}

void SignaleChangementRoutine() {
    if (ObservateurChangements)
        ObservateurChangements();
}

void SurChangementRoutine(std::function<void()> observateur) {
    ObservateurChangements = std::move(observateur);
}

void SurEtatRoutine(std::function<void()> observateur) {
    ObservateurEtat = std::move(observateur);
}
