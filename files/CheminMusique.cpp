/*
 * Resolves a music name to a path when a routine is read, and chooses the text to store when it is
 * written. The second way runs the first again, to check that the stored name still leads to the
 * same file.
 */
#include "files/CheminMusique.h"

#include <sys/stat.h>

#include "files/Encodage.h"
#include "platform/win/Fichiers.h"

namespace {

bool EstFichier(const std::string& chemin) {
    struct stat etat;
    return ::stat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
}

} // namespace

std::string CheminMusique(const std::string& nom, const std::string& fichierLu) {
    if (nom.empty() || nom.front() == '/')
        return nom;
    if (const auto dossier = fichierLu.find_last_of('/'); dossier != std::string::npos)
        if (const std::string voisin = CheminAbsolu(fichierLu.substr(0, dossier + 1) + nom); EstFichier(voisin))
            return voisin;
    // A name not found comes back unchanged, so the result alone does not prove that the file
    // exists.
    return EstFichier(nom) ? CheminAbsolu(nom) : nom;
}

std::string TexteMusique(const std::string& musique, const std::string& fichierEcrit) {
    const std::string octets = OctetsDuNom(musique, MusiqueLue);
    // An absolute path does not depend on the routine's folder, so it needs no lookup.
    if (octets == musique || octets.front() == '/')
        return octets;
    // A relative name found nowhere stays as it was read; one found is kept where it still finds
    // the same file.
    const std::string lu = VersUtf8(octets);
    // Take "son.mp3" read beside /a/r.txt as /a/son.mp3: saved in /b, where the lookup gives
    // another result, it is written as the whole path.
    if (lu == musique || (!fichierEcrit.empty() && CheminMusique(lu, fichierEcrit) == musique))
        return octets;
    return musique;
}
