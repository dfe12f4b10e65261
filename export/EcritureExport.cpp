#include "export/EcritureExport.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/Fichiers.h"
#include "platform/win/RaisonSysteme.h"

namespace {

// The folder of chemin, "." for a bare name.
std::string Dossier(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos)
        return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

} // namespace

std::string EcritExport(const std::string& chemin, const std::string& octets) {
    bool ecrit = true;
    if (EcritFichierSur(chemin, [&](int fichier) { ecrit = EcritTexte(fichier, octets); }) && ecrit)
        return {};
    const std::string dossier = Dossier(chemin);
    struct stat etat;
    if (::stat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) || access(dossier.c_str(), W_OK) != 0)
        return "le dossier « " + dossier + " » ne peut pas être écrit";
    const int erreur = DernierEchecEcriture().Erreur;
    return "le fichier « " + chemin + " » ne peut pas être écrit" + (erreur ? " (" + RaisonSysteme(erreur) + ")" : "");
}
