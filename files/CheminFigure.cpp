/*
 * Resolves a figure's name to an existing regular file, so that figures kept beside their routine
 * are found wherever the folder is moved.
 */
#include "files/CheminFigure.h"

#include <sys/stat.h>

namespace {

bool EstFichier(const std::string& chemin) {
    struct stat etat;
    // A folder fails this test, as does a path that stat cannot reach.
    return ::stat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
}

} // namespace

std::string CheminFigure(const std::string& nom, const std::string& fichierLu) {
    const auto separateur = nom.find_last_of("/\\");
    const std::string seul = separateur == std::string::npos ? nom : nom.substr(separateur + 1);
    if (seul.empty())
        return {};
    const auto dossier = fichierLu.find_last_of('/');
    if (dossier != std::string::npos) {
        // Reading dir/r.txt with the name C:\figs\a.txt tries dir/a.txt.
        const std::string voisin = fichierLu.substr(0, dossier + 1) + seul;
        if (EstFichier(voisin))
            return voisin;
    }
    return EstFichier(seul) ? seul : std::string();
}
