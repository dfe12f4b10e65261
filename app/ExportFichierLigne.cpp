/*
 * Runs the windowless file exports from table entries, each holding an option, its messages and
 * its writer, so one path serves both. ExportFichierDemande picks the entry,
 * ExporterFichierEnLigne reads the line and makes the application object, then
 * ExporterFichierRoutine opens the routine and calls the writer. The entries keep their French
 * texts, which pass through Traduit only when printed. Failures go through Echec, which gives the
 * exit code 1.
 */
#include "app/ExportFichierLigne.h"

#include <stdlib.h>

#include <cstring>
#include <iostream>

#include "app/RoutineSansFenetre.h"
#include "app/TaireQt.h"
#include "editor/FeuillesCarnets.h"
#include "editor/TFenDessin.h"
#include "export/CarnetsPdf.h"
#include "export/MinutageCsv.h"
#include "model/Routine.h"
#include "platform/owl/TApplication.h"
#include "platform/win/PourquoiIlisible.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

namespace {

int Echec(std::ostream& err, const std::string& raison) {
    err << "voltige : " << raison << '\n';
    return 1;
}

// Every kite flies: the editor's opening then updates the whole routine's times, as its
// demonstration starts.
bool ToutesTrajectoires() {
    // A single kite with 0 or 1 node makes the answer false; with no kite at all the loop is
    // skipped and the answer is true.
    for (int k = 0; k < nbCV; ++k)
        if (TabLElt[k].nbNoeud() < 2)
            return false;
    return true;
}

} // namespace

const TExportFichier ExportMinutage{
    "--exporter-minutage",
    A_TRADUIRE("LigneCommande", "Usage : voltige --exporter-minutage MINUTAGE.csv ROUTINE.rou"),
    A_TRADUIRE("LigneCommande", "aucun minutage écrit"), A_TRADUIRE("LigneCommande", "minutage non écrit"),
    [](TFenDessin&, const std::string& fichier) { return EcritMinutageCsv(fichier); }};

const TExportFichier ExportCarnets{
    "--exporter-carnets",
    A_TRADUIRE("LigneCommande", "Usage : voltige --exporter-carnets CARNETS.pdf ROUTINE.rou"),
    A_TRADUIRE("LigneCommande", "aucun carnet écrit"), A_TRADUIRE("LigneCommande", "carnets non écrits"),
    [](TFenDessin& feuille, const std::string& fichier) {
        // feuilles must outlive the TCarnetsPdf made from it: that temporary ends with the return
        // statement, before this local does.
        TFeuillesCarnets feuilles(*feuille.pFenCadre);
        return TCarnetsPdf(feuilles).Ecrit(fichier);
    }};

const TExportFichier* ExportFichierDemande(int argc, char** argv) {
    // The arguments are the outer loop, so the option that comes first on the line wins, whatever
    // the order of the table.
    for (int i = 1; i < argc; ++i)
        for (const TExportFichier* e : {&ExportMinutage, &ExportCarnets})
            if (std::strcmp(argv[i], e->Option) == 0)
                return e;
    return nullptr;
}

int ExporterFichierEnLigne(const TExportFichier& export_, int argc, char** argv) {
    std::string fichier;
    std::string routine;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The option takes the next argument as it stands, even one starting with a dash. A
        // repeated option, an option in last place, a second routine or an unknown option falls
        // through to the error.
        if (a == export_.Option && i + 1 < argc && fichier.empty())
            fichier = argv[++i];
        else if (a.rfind("-", 0) != 0 && routine.empty())
            routine = a;
        else
            return Echec(
                std::cerr,
                FormatString(Traduit("LigneCommande", "argument incorrect « %s »").c_str(), a.c_str()) +
                    "\n" + Traduit("LigneCommande", export_.Usage));
    }
    if (fichier.empty() || routine.empty())
        return Echec(std::cerr, Traduit("LigneCommande", export_.Usage));
    // The last argument 0 keeps a platform already set. This has to precede the application
    // object, which reads the variable when it is built.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TaireQt();
    TApplication application;
    return ExporterFichierRoutine(export_, fichier, routine, std::cerr);
}

int ExporterFichierRoutine(const TExportFichier& export_, const std::string& fichier, const std::string& routine,
                           std::ostream& err) {
    // Tested before any frame is built, so that the message can give the precise reason.
    if (const std::string raison = PourquoiIlisible(routine); !raison.empty())
        return Echec(err,
                     FormatString(Traduit("LigneCommande", "impossible d'ouvrir « %s » : %s, %s").c_str(),
                                  routine.c_str(), raison.c_str(),
                                  Traduit("LigneCommande", export_.AucunEcrit).c_str()));
    return AvecRoutineSansFenetre(routine, err, "voltige : ", 1, [&](TFenDessin& feuille) {
        // When a kite has no trajectory the times stay as the opening left them, and the file is
        // still written.
        if (ToutesTrajectoires())
            feuille.MiseAJourVTotale();
        if (const std::string raison = export_.Ecrit(feuille, fichier); !raison.empty())
            return Echec(err, Traduit("LigneCommande", export_.NonEcrit) + " : " + raison);
        return 0;
    });
}
