#include "app/ExportLigne.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "app/AffichageVirtuel.h"
#include "app/TaireQt.h"
#include "app/TApp.h"
#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "editor/TFenCadre2.h"
#include "export/ExportVideo.h"
#include "model/Routine.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

namespace {

constexpr const char* OptionExport = "--exporter-video";

int Echec(const std::string& raison) {
    std::fprintf(stderr, "voltige: %s\n", raison.c_str());
    return 1;
}

struct TLigneExport {
    std::string Fichier;
    std::string Routine;
    int Largeur = 1280;
    int Hauteur = 720;
    int Ips = 30;
};

// A whole positive number, and nothing after it.
bool Entier(const std::string& texte, int& n) {
    if (texte.empty() || texte.size() > 6 || texte.find_first_not_of("0123456789") != std::string::npos)
        return false;
    n = std::atoi(texte.c_str());
    return n > 0;
}

// The options and the routine; the reason of a mistake, or empty.
std::string Lire(int argc, char** argv, TLigneExport& ligne) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool valeur = a == OptionExport || a == "--taille" || a == "--ips";
        if (valeur && i + 1 >= argc)
            return FormatString(Traduit("LigneCommande", "l'option %s attend une valeur").c_str(), a.c_str());
        if (a == OptionExport) {
            ligne.Fichier = argv[++i];
        } else if (a == "--taille") {
            const std::string t = argv[++i];
            const std::size_t x = t.find('x');
            if (x == std::string::npos || !Entier(t.substr(0, x), ligne.Largeur) ||
                !Entier(t.substr(x + 1), ligne.Hauteur))
                return FormatString(
                    Traduit("LigneCommande", "la taille « %s » n'est pas de la forme 1280x720").c_str(),
                    t.c_str());
        } else if (a == "--ips") {
            if (!Entier(argv[++i], ligne.Ips))
                return FormatString(
                    Traduit("LigneCommande", "« %s » n'est pas un nombre d'images par seconde").c_str(),
                    argv[i]);
        } else if (a.size() > 1 && a[0] == '-') {
            return FormatString(Traduit("LigneCommande", "option inconnue : %s").c_str(), a.c_str());
        } else if (!ligne.Routine.empty()) {
            return Traduit("LigneCommande", "une seule routine à la fois");
        } else {
            ligne.Routine = a;
        }
    }
    if (ligne.Fichier.empty())
        return Traduit("LigneCommande", "l'option --exporter-video attend le fichier vidéo à écrire");
    if (ligne.Routine.empty())
        return Traduit("LigneCommande", "la routine (.rou) à exporter manque");
    return {};
}

// What the program said while it opened the routine, its message boxes, told on standard error;
// false when it said nothing.
bool DireMessages() {
    bool dit = false;
    // The default scene and the routine's say the same of a model: once is enough.
    std::set<std::string> dits;
    for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
        if (r.kind == "MessageBox" && dits.insert(r.text).second) {
            std::fprintf(stderr, "voltige: %s\n", r.text.c_str());
            dit = true;
        }
    TInteractionSeam::ClearRecords();
    return dit;
}

} // namespace

bool DemandeExportVideo(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], OptionExport) == 0)
            return true;
    return false;
}

int ExporterVideoEnLigne(int argc, char** argv) {
    TLigneExport ligne;
    if (const std::string faute = Lire(argc, argv, ligne); !faute.empty())
        return Echec(faute);
    // No window is shown; OpenGL draws off the screen all the same. The music is read, never played.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    TaireQt();
    TAffichageVirtuel affichage;
    if (!affichage.Assurer())
        return Echec(Traduit("LigneCommande",
                             "aucun affichage X pour dessiner les images (OpenGL), et Xvfb ne démarre pas"));
    // Nothing waits on a dialog: what a dialog would have said is printed.
    TInteractionSeam::SetScripted(true);
    TApp app;
    app.InitMainWindow();
    QCoreApplication::processEvents();
    app.pFenCadreEditeur->OuvrirNomme(ligne.Routine);
    // The messages of the scene's building wait for the event loop.
    QCoreApplication::processEvents();
    const bool dit = DireMessages();
    // The routine is kept by its path from the root.
    if (FichierRoutine != CheminAbsolu(ligne.Routine))
        return dit ? 1
                   : Echec(FormatString(
                         Traduit("LigneCommande", "la routine « %s » n'a pu être ouverte").c_str(),
                         ligne.Routine.c_str()));
    bool complete = nbCV > 0;
    for (int k = 0; k < nbCV; ++k)
        complete = complete && TabLElt[k].nbNoeud() >= 2;
    if (!complete || !Globals.bInitialized || !Globals.pDemo)
        return Echec(FormatString(
            Traduit("LigneCommande",
                    "la routine « %s » n'a pas de démonstration : un cerf-volant n'a pas de trajectoire")
                .c_str(),
            ligne.Routine.c_str()));

    TParametresVideo p;
    p.Fichier = ligne.Fichier;
    p.Largeur = ligne.Largeur;
    p.Hauteur = ligne.Hauteur;
    p.Ips = ligne.Ips;
    p.Fin = Globals.pDemo->TempsFin;
    p.Musique = _FichierMusique;
    TExportVideo video(p);
    if (!video.Demarrer(*Globals.pDemo))
        return Echec(video.Erreur());
    while (video.Etape())
        if (video.EnAttente())
            video.Attendre(100);
    if (!video.Reussi())
        return Echec(video.Erreur());
    return 0;
}
