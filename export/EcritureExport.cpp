/*
 * Saves a block of bytes to a path and, only when that fails, works out why: a folder that is
 * missing or closed to writing is named first, otherwise the file with the system's reason.
 */
#include "export/EcritureExport.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/Fichiers.h"
#include "platform/win/RaisonSysteme.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

namespace {

// The folder of chemin, "." for a bare name.
std::string Dossier(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos)
        return ".";
    // For a file directly under the root, as "/a.pdf", barre is 0 and the substring would be
    // empty, so the root is given by name.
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
        return FormatString(Traduit("Message", "le dossier « %s » ne peut pas être écrit").c_str(),
                            dossier.c_str());
    // Zero gives the message without a reason in brackets.
    const int erreur = DernierEchecEcriture().Erreur;
    return FormatString(Traduit("Message", "le fichier « %s » ne peut pas être écrit").c_str(),
                        chemin.c_str()) +
           (erreur ? " (" + RaisonSysteme(erreur) + ")" : "");
}
