/*
 * Tries the path the way a reader would, stat and then open, and turns the first step that fails
 * into a translated reason.
 */
#include "platform/win/PourquoiIlisible.h"

#include "platform/win/Traduction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::string PourquoiIlisible(const std::string& chemin) {
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) != 0)
        return Traduit("Message", errno == EACCES ? A_TRADUIRE("Message", "accès refusé au dossier")
                                                  : A_TRADUIRE("Message", "ce fichier n'existe pas"));
    // Tested before open, which succeeds on a folder in read-only mode.
    if (S_ISDIR(etat.st_mode))
        return Traduit("Message", "c'est un dossier, pas un fichier");
    // Opened for real, since the mode bits alone do not decide access.
    const int fichier = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fichier < 0)
        return Traduit("Message", errno == EACCES
                                      ? A_TRADUIRE("Message", "lecture non autorisée")
                                      : A_TRADUIRE("Message", "ce fichier ne peut pas être ouvert"));
    ::close(fichier);
    return {};
}
