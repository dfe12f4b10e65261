#pragma once

#include <string>
#include <vector>

#include "export/TableElements.h"

struct TAppel;
class TCarteTempo;

// A moment of the routine as the books write it: "0:12.40 (7.1)", "0:12.40" without a tempo.
std::string TexteMoment(int centiemes, const std::string& mesure);

// The caller's script, in time order, one line each: every call ("0:12.40 (7.1) — In — CV1, CV2,
// CV3", every kite of the routine for a call to all) and every moment two or more kites start an
// element together, their start points aside ("0:12.40 (7.1) — départ ensemble — CV1 élément 4,
// CV2 élément 7"); at one time the calls come first. tempo gives the calls' bar.beat, nbCV the
// routine's kites.
std::vector<std::string> ScriptAppelant(const std::vector<TLigneElement>& lignes, const std::vector<TAppel>& appels,
                                        const TCarteTempo& tempo, int nbCV);
