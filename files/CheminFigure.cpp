/*
 * Strips a figure name to its last component, then returns the first candidate path that is a
 * regular file.
 */
#include "files/CheminFigure.h"

#include <sys/stat.h>

#include "files/Encodage.h"

namespace {

bool EstFichier(const std::string& chemin) {
    struct stat etat;
    // A folder bearing the name is refused; a symbolic link to a file is accepted.
    return ::stat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
}

} // namespace

std::string NomSansDossier(const std::string& nom) {
    const auto separateur = nom.find_last_of("/\\");
    return separateur == std::string::npos ? nom : nom.substr(separateur + 1);
}

std::string CheminFigure(const std::string& nom, const std::string& fichierLu) {
    const std::string seul = NomSansDossier(nom);
    if (seul.empty())
        return {};
    // The order matters: in each folder the bytes as written are tried before their decoded form.
    const std::string noms[] = {seul, VersUtf8(seul)};
    const auto dossier = fichierLu.find_last_of('/');
    // Without a slash in fichierLu, only the current directory is searched.
    if (dossier != std::string::npos)
        for (const std::string& n : noms)
            if (const std::string voisin = fichierLu.substr(0, dossier + 1) + n; EstFichier(voisin))
                return voisin;
    for (const std::string& n : noms)
        if (EstFichier(n))
            return n;
    return {};
}
