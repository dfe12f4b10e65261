#pragma once

#include <iosfwd>
#include <string>

// "voltige --exporter-minutage MINUTAGE.csv ROUTINE.rou": the timing sheet without a window.

// The command line asks for it.
bool DemandeExportMinutage(int argc, char** argv);
// Reads the command line, makes the application object (on the offscreen platform unless another
// is set: no display is needed) and writes the sheet: 0 once it is written; otherwise the reason
// in French on standard error, no file, and 1.
int ExporterMinutageEnLigne(int argc, char** argv);
// With an application object: opens the routine as "Ouvrir" would in a frame never shown, brings
// its times to those the editor shows after opening, and writes the sheet to fichier; what the
// opening said and what stops it go to err. Answers as ExporterMinutageEnLigne.
int ExporterMinutageRoutine(const std::string& fichier, const std::string& routine, std::ostream& err);
