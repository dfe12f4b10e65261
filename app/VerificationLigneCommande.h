#pragma once

#include <iosfwd>
#include <optional>
#include <string>

// "voltige --verifier [--distance M] ROUTINE.rou": the routine check without a window.

// Whether the command line asks for the check.
bool EstVerification(int argc, char** argv);

// Reads the command line, makes the application object (on the offscreen platform unless another
// is set, so that no display is needed) and checks the routine: 0 when nothing is found, 1 when
// something is, 2 when the command line is wrong or the routine cannot be read.
int VerifieEnLigne(int argc, char** argv);

// With an application object: opens the routine as "Ouvrir" would in a frame never shown, runs
// the check with the settings kept (the distance between wingtips replaced by distance, in metres,
// when given) and writes the report's lines to out, what stops it to err. Answers as VerifieEnLigne.
int VerifieRoutineEnLigne(const std::string& chemin, std::optional<float> distance, std::ostream& out,
                          std::ostream& err);
