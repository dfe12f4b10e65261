#pragma once

#include <functional>

#include "platform/mci/MciError.h"

// Sends a music command string to the multimedia interpreter (mciSendString, no answer text).
MCIERROR CommandeMusique(const char* commande);

// Tests catch the commands: CommandeMusique answers source(commande) until reset.
void SetCommandeMusiqueSource(std::function<MCIERROR(const char*)> source);
void ResetCommandeMusiqueSource();
