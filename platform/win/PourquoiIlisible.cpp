/*
 * Finds why a file cannot be read by trying stat, the folder test and a real open in turn; the
 * first obstacle gives the message.
 */
#include "platform/win/PourquoiIlisible.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::string PourquoiIlisible(const std::string& chemin) {
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) != 0)
        return errno == EACCES ? "accès refusé au dossier" : "ce fichier n'existe pas";
    if (S_ISDIR(etat.st_mode))
        return "c'est un dossier, pas un fichier";
    // Only a real open shows whether this process may read.
    const int fichier = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fichier < 0)
        return errno == EACCES ? "lecture non autorisée" : "ce fichier ne peut pas être ouvert";
    ::close(fichier);
    return {};
}
