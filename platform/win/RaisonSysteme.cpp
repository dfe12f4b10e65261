/*
 * Puts system error numbers and byte counts into words for the user, through the program's
 * translations. An error number with no case of its own falls back on the system's text.
 */
#include "platform/win/RaisonSysteme.h"

#include <cerrno>
#include <cstring>

#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

std::string RaisonSysteme(int erreur) {
    switch (erreur) {
    case ENOENT:
    case ENOTDIR:
        return Traduit("Message", "le dossier n'existe pas");
    case EACCES:
    case EPERM:
        return Traduit("Message", "accès refusé");
    case EROFS:
        return Traduit("Message", "le disque est en lecture seule");
    case ENOSPC:
    case EDQUOT:
        return Traduit("Message", "le disque est plein");
    case EFBIG:
        return Traduit("Message", "le fichier dépasse la taille de fichier permise");
    case EIO:
        return Traduit("Message", "erreur d'écriture sur le disque");
    default:
        return std::strerror(erreur);
    }
}

// A missing folder or refused access is left out, since those come from the path and its rights.
bool EstRaisonDisque(int erreur) {
    return erreur == ENOSPC || erreur == EDQUOT || erreur == EFBIG || erreur == EROFS || erreur == EIO;
}

std::string TailleLisible(std::uintmax_t octets) {
    if (octets < 1024)
        return FormatString(Traduit("Message", "%ju octet%s").c_str(), octets, octets > 1 ? "s" : "");
    const char* const unites[] = {A_TRADUIRE("Message", "Ko"), A_TRADUIRE("Message", "Mo"),
                                  A_TRADUIRE("Message", "Go"), A_TRADUIRE("Message", "To")};
    double valeur = static_cast<double>(octets) / 1024.0;
    int u = 0;
    // The last unit takes whatever is left: 1536 bytes stop at once as 1,5 Ko, while 5000 To stay
    // in To instead of running past the table.
    while (valeur >= 1024.0 && u < 3) {
        valeur /= 1024.0;
        ++u;
    }
    std::string texte = FormatString("%.1f %s", valeur, Traduit("Message", unites[u]).c_str());
    // The decimal comma, whatever the locale.
    if (const auto point = texte.find('.'); point != std::string::npos)
        texte[point] = ',';
    return texte;
}
