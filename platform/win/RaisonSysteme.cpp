#include "platform/win/RaisonSysteme.h"

#include <cerrno>
#include <cstring>

#include "platform/win/Strings.h"

std::string RaisonSysteme(int erreur) {
    switch (erreur) {
    case ENOENT:
    case ENOTDIR:
        return "le dossier n'existe pas";
    case EACCES:
    case EPERM:
        return "accès refusé";
    case EROFS:
        return "le disque est en lecture seule";
    case ENOSPC:
    case EDQUOT:
        return "le disque est plein";
    case EFBIG:
        return "le fichier dépasse la taille de fichier permise";
    case EIO:
        return "erreur d'écriture sur le disque";
    default:
        return std::strerror(erreur);
    }
}

bool EstRaisonDisque(int erreur) {
    return erreur == ENOSPC || erreur == EDQUOT || erreur == EFBIG || erreur == EROFS || erreur == EIO;
}

std::string TailleLisible(std::uintmax_t octets) {
    if (octets < 1024)
        return FormatString("%ju octet%s", octets, octets > 1 ? "s" : "");
    const char* const unites[] = {"Ko", "Mo", "Go", "To"};
    double valeur = static_cast<double>(octets) / 1024.0;
    int u = 0;
    while (valeur >= 1024.0 && u < 3) {
        valeur /= 1024.0;
        ++u;
    }
    std::string texte = FormatString("%.1f %s", valeur, unites[u]);
    // The decimal comma, whatever the locale.
    if (const auto point = texte.find('.'); point != std::string::npos)
        texte[point] = ',';
    return texte;
}
