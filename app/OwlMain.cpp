/*
 * Dispatches the command line: the language first, then the batch commands in turn, each returning
 * its own exit code, and last the windowed program. The batch commands get the line before
 * TCommandLine does, because they parse their own options.
 */
#include "app/ExportLigne.h"
#include "app/ExportFichierLigne.h"
#include "app/LangueDemarrage.h"
#include "app/TApp.h"
#include "app/VerificationLigneCommande.h"
#include "platform/owl/TCommandLine.h"

#include <QtGlobal>

// The only argument is a routine or figure file to open at start, unless the line asks for a batch
// command. "--langue" chooses the language of any of them.
int OwlMain(int argc, char** argv) {
    // Has to come first: ExporterFichierEnLigne would refuse "--langue" as a wrong argument, and
    // the messages printed later depend on the language.
    if (!ChoisitLangueDemarrage(argc, argv))
        return 1;
    // Tested before the other exports, so a line with both options comes here, where the second
    // one is refused as unknown.
    if (DemandeExportVideo(argc, argv))
        return ExporterVideoEnLigne(argc, argv);
    if (const TExportFichier* export_ = ExportFichierDemande(argc, argv))
        return ExporterFichierEnLigne(*export_, argc, argv);
    if (EstVerification(argc, argv))
        return VerifieEnLigne(argc, argv);
    // QT_TRANSLATE_NOOP only marks these texts for translation and passes them on unchanged.
    TCommandLine ligne(QT_TRANSLATE_NOOP("LigneCommande",
                                         "Voltige : les ballets d'une équipe de cerfs-volants pilotables, dessinés, minutés et "
                                         "animés en 3D au rythme de leur musique."),
                       VOLTIGE_VERSION, QT_TRANSLATE_NOOP("LigneCommande", "fichier"),
                       QT_TRANSLATE_NOOP("LigneCommande", "routine (.rou) ou figure (.fig) à ouvrir"));
    ligne.SetEpilogue(QT_TRANSLATE_NOOP("LigneCommande",
                      "Commandes sans fenêtre :\n"
                      "  voltige --verifier [--distance M] ROUTINE.rou\n"
                      "      vérifie la routine et écrit ce qu'elle trouve ; sort avec 0 si rien n'est trouvé,\n"
                      "      1 sinon, 2 si la routine ne peut pas être lue\n"
                      "  voltige --exporter-minutage MINUTAGE.csv ROUTINE.rou\n"
                      "      écrit le minutage de chaque élément (CSV)\n"
                      "  voltige --exporter-carnets CARNETS.pdf ROUTINE.rou\n"
                      "      écrit le carnet de vol de chaque pilote et le script de l'appelant (PDF)\n"
                      "  voltige --exporter-video FICHIER [--taille LxH] [--ips N] ROUTINE.rou\n"
                      "      écrit la démonstration et sa musique en vidéo (.mp4, .webm ou .mkv)\n"));
    if (!ligne.Parse(argc, argv))
        return ligne.ExitCode();
    // The file is not opened here but at the first idle call, after any offer to recover unsaved
    // work; an empty name opens nothing.
    TApp app(ligne.File());
    return app.Run();
}
