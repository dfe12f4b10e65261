#include "platform/mci/MciError.h"

const char* MciErrorText(MCIERROR error) {
    switch (error) {
    case MciErrorFileNotFound:
        return "le fichier n'existe pas";
    case MciErrorInvalidFile:
        return "ce n'est pas un fichier de son lisible";
    case MciErrorOutOfMemory:
        return "la mémoire manque pour le lire";
    case MciErrorUnsupportedRate:
        return "sa fréquence d'échantillonnage n'est pas comprise entre 8 et 384 kHz";
    case MciErrorUnsupportedChannels:
        return "il n'a pas de 1 à 8 canaux";
    case MciErrorNoFrame:
        return "il ne contient aucun son";
    default:
        return "";
    }
}
