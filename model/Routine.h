#pragma once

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
extern bool ChargementFichierEnCours;
extern bool MiseAJourVTotaleEnCours;
extern int32 NbFenDesOuvertes;
extern int32 NumFActive;

// The kite colours, by kite number.
extern const TColor CouleursCV[NbMaxCV];

// Gives the six kite lists of the routine their numbers and colours.
void InitListesCV();
// Empties every list and buffer and puts every value back to its state after start-up, with the
// kite lists numbered and coloured. Does not touch TElt::NbElt.
void ReinitialiseRoutine();
