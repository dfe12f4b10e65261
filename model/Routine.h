#pragma once

#include <functional>
#include <string>

#include "model/TPointf.h"
#include "model/TListeCV.h"

// The routine and the process-wide values around it.

inline constexpr int NbMaxCV = 6;

// Kite k is TabLElt[k]; the arrays hold NbMaxCV lists each.
extern TListeCV TabListeElt[NbMaxCV];
extern TListeCV AncTabListeElt[NbMaxCV];
extern TListeCV TabLE[NbMaxCV];
extern TListeCV TamponTabListeElt;
extern TListeCV TamponTabListeElt2;

extern TListeCV* TabLElt;
// Undo snapshot and spare table, exchanged by each undo.
extern TListeCV* AncTabLElt;
extern TListeCV* TLE;
// The two copy buffers, exchanged by paste.
extern TListeCV* Tampon;
extern TListeCV* Tampon2;
extern TPointf PointDebutTampon;

extern int32 nbCV;
extern int32 Team;
extern std::string _FichierMusique;
extern std::string FichierRoutine;
// The state (size and time of change) of the file Fichier when the routine was last read from it
// or written to it. A save over FichierRoutine, when it is that file and has changed since, asks first.
struct TEmpreinteRoutine {
    std::string Fichier;
    std::string Etat;
    // Etat when Fichier is FichierRoutine, else empty.
    std::string EtatActuel() const { return Fichier == FichierRoutine ? Etat : std::string(); }
};
extern TEmpreinteRoutine EmpreinteRoutine;
extern bool ChargementFichierEnCours;
extern bool MiseAJourVTotaleEnCours;
extern int32 NbFenDesOuvertes;
extern int32 NumFActive;

// The kite colours, by kite number.
extern const TColor CouleursCV[NbMaxCV];

// Gives the six kite lists of the routine their numbers and colours.
void InitListesCV();
// Empties every list and buffer and puts every value back to its state after start-up, with the
// kite lists numbered and coloured and nothing unsaved. Does not touch TElt::NbElt.
void ReinitialiseRoutine();

// Unsaved changes: whether the user changed the routine since it was last read from or written to
// FichierRoutine (or since start-up). An edit reading a file or recomputing the times of the whole
// routine (ChargementFichierEnCours, MiseAJourVTotaleEnCours) is not a change of the user's.
bool RoutineModifiee();
// The user changed the routine: an element drawn, moved, inserted, deleted, retimed or linked, a
// sheet added or deleted, the music or the team chosen. Called where a command, a mouse gesture or
// a property bar's field or button changes the routine, never per element: once marked it costs
// the test of a flag.
void MarqueModification();
// The routine was just read from or written to FichierRoutine (or emptied): nothing is unsaved.
void MarqueRoutineEnregistree();
// How many changes MarqueModification was told of, marked already or not: an edit knows by it
// whether it changed the routine.
uint32 NbModifications();
// The mark set as the history of edits finds it: undone back to the state last saved, nothing is
// unsaved. Tells the observer when the mark changes.
void DefinitRoutineModifiee(bool modifiee);
// Told after every change of the state and after every MarqueRoutineEnregistree; one at a time,
// empty for none.
void SurEtatRoutine(std::function<void()> observateur);
// Told at every MarqueModification, however many (but none while a file is read or the whole
// routine's times are recomputed), and after every MarqueRoutineEnregistree: what follows the
// routine as it changes; one at a time, empty for none.
void SurChangementRoutine(std::function<void()> observateur);
// A change made outside MarqueModification (an undo or a redo of the history): told as one.
void SignaleChangementRoutine();
