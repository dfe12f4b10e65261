#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class TFenDessin;

// The batch exports of a file from the routine, without a window: "voltige --exporter-minutage
// MINUTAGE.csv ROUTINE.rou" (the timing sheet) and "voltige --exporter-carnets CARNETS.pdf
// ROUTINE.rou" (the pilots' flight books).
struct TExportFichier {
    const char* Option;
    const char* Usage;
    // The ends of the reasons: "aucun minutage écrit" and "minutage non écrit : …".
    const char* AucunEcrit;
    const char* NonEcrit;
    // Writes the file from the opened routine, its active sheet given: the reason of a failure in
    // French, or empty.
    std::function<std::string(TFenDessin&, const std::string& fichier)> Ecrit;
};

extern const TExportFichier ExportMinutage;
extern const TExportFichier ExportCarnets;

// The export the command line asks for, or null.
const TExportFichier* ExportFichierDemande(int argc, char** argv);
// Reads the command line, makes the application object (on the offscreen platform unless another
// is set: no display is needed) and writes the file: 0 once it is written; otherwise the reason
// in French on standard error, no file, and 1.
int ExporterFichierEnLigne(const TExportFichier& export_, int argc, char** argv);
// With an application object: opens the routine as "Ouvrir" would in a frame never shown, brings
// its times to those the editor shows after opening, and writes fichier; what the opening said
// and what stops it go to err. Answers as ExporterFichierEnLigne.
int ExporterFichierRoutine(const TExportFichier& export_, const std::string& fichier, const std::string& routine,
                           std::ostream& err);
