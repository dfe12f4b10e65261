#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class TFenDessin;

// The batch commands' opening of a routine: as "Ouvrir" would, in an editor frame never shown and
// with nothing asking the user. What the opening shows (its message boxes, a status line of
// errors) goes to err, each line after prefixe. Once the routine is open, travail runs with the
// frame's active sheet and its answer is returned; echec is returned when it cannot be opened.
// The routine and its sidecar are emptied after.
int AvecRoutineSansFenetre(const std::string& chemin, std::ostream& err, const char* prefixe, int echec,
                           const std::function<int(TFenDessin&)>& travail);
