#include "app/ExportLigne.h"
#include "app/MinutageLigne.h"
#include "app/TApp.h"
#include "app/VerificationLigneCommande.h"
#include "platform/owl/TCommandLine.h"

// The only argument is a routine or figure file to open at start, unless the line asks for a batch
// command.
int OwlMain(int argc, char** argv) {
    if (DemandeExportVideo(argc, argv))
        return ExporterVideoEnLigne(argc, argv);
    if (DemandeExportMinutage(argc, argv))
        return ExporterMinutageEnLigne(argc, argv);
    if (EstVerification(argc, argv))
        return VerifieEnLigne(argc, argv);
    TCommandLine ligne("Voltige : les ballets d'une équipe de cerfs-volants pilotables, dessinés, minutés et "
                       "animés en 3D au rythme de leur musique.",
                       VOLTIGE_VERSION, "fichier", "routine (.rou) ou figure (.fig) à ouvrir");
    if (!ligne.Parse(argc, argv))
        return ligne.ExitCode();
    TApp app(ligne.File());
    return app.Run();
}
