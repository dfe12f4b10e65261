/*
 * Writes the timing sheet without a window. ExporterMinutageEnLigne reads the two file names and
 * makes the application object, which must exist before ExporterMinutageRoutine opens the routine
 * and writes the sheet. Both answer with an exit code, 0 or 1.
 */
#include "app/MinutageLigne.h"

#include <stdlib.h>

#include <cstring>
#include <iostream>

#include "app/RoutineSansFenetre.h"
#include "editor/TFenDessin.h"
#include "export/MinutageCsv.h"
#include "model/Routine.h"
#include "platform/owl/TApplication.h"
#include "platform/win/PourquoiIlisible.h"

namespace {

constexpr const char* Option = "--exporter-minutage";
constexpr const char* Usage = "Usage : voltige --exporter-minutage MINUTAGE.csv ROUTINE.rou";

int Echec(std::ostream& err, const std::string& raison) {
    err << "voltige : " << raison << '\n';
    return 1;
}

// Every kite flies: the editor's opening then updates the whole routine's times, as its
// demonstration starts.
bool ToutesTrajectoires() {
    for (int k = 0; k < nbCV; ++k)
        if (TabLElt[k].nbNoeud() < 2)
            return false;
    return true;
}

} // namespace

bool DemandeExportMinutage(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], Option) == 0)
            return true;
    return false;
}

int ExporterMinutageEnLigne(int argc, char** argv) {
    std::string fichier;
    std::string routine;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // In "--exporter-minutage m.csv r.rou" the option consumes m.csv by advancing i, which
        // leaves r.rou for the next branch. A name starting with a dash is accepted only as the
        // sheet, right after the option.
        if (a == Option && i + 1 < argc && fichier.empty())
            fichier = argv[++i];
        else if (a.rfind("-", 0) != 0 && routine.empty())
            routine = a;
        else
            return Echec(std::cerr, "argument incorrect « " + a + " »\n" + Usage);
    }
    if (fichier.empty() || routine.empty())
        return Echec(std::cerr, Usage);
    // Set before the application object is built, as the platform is chosen then; a value already
    // in the environment is kept.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application;
    return ExporterMinutageRoutine(fichier, routine, std::cerr);
}

int ExporterMinutageRoutine(const std::string& fichier, const std::string& routine, std::ostream& err) {
    if (const std::string raison = PourquoiIlisible(routine); !raison.empty())
        return Echec(err, "impossible d'ouvrir « " + routine + " » : " + raison + ", aucun minutage écrit");
    // The lambda runs before this call returns, so capturing by reference is sound. Its 0 or 1
    // becomes the exit code, and the 1 passed here is the code for a routine that cannot be
    // opened.
    return AvecRoutineSansFenetre(routine, err, "voltige : ", 1, [&](TFenDessin& feuille) {
        if (ToutesTrajectoires())
            feuille.MiseAJourVTotale();
        if (const std::string raison = EcritMinutageCsv(fichier); !raison.empty())
            return Echec(err, "minutage non écrit : " + raison);
        return 0;
    });
}
