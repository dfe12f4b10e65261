/*
 * Gives the user a phrase for each failure that comes from the sound file itself, passed through
 * TraduitC under "Message". The phrases have no capital or full stop, so they fit inside a longer
 * sentence.
 */
#include "platform/mci/MciError.h"
#include "platform/win/Traduction.h"

const char* MciErrorText(MCIERROR error) {
    switch (error) {
    case MciErrorFileNotFound:
        return TraduitC("Message", "le fichier n'existe pas");
    case MciErrorInvalidFile:
        return TraduitC("Message", "ce n'est pas un fichier de son lisible");
    case MciErrorOutOfMemory:
        return TraduitC("Message", "la mémoire manque pour le lire");
    case MciErrorUnsupportedRate:
        return TraduitC("Message", "sa fréquence d'échantillonnage n'est pas comprise entre 8 et 384 kHz");
    case MciErrorUnsupportedChannels:
        return TraduitC("Message", "il n'a pas de 1 à 8 canaux");
    case MciErrorNoFrame:
        return TraduitC("Message", "il ne contient aucun son");
    // An unknown device, an alias in use and an overflowing answer also end here, so an empty text
    // does not mean success.
    default:
        return "";
    }
}
