/*
 * Links the two language menu items to the stored choice: MontreLangue checks the item in force
 * for the next start, and TrtLangue stores a new one, moves the mark and tells the user when a
 * restart will change the texts.
 */
#include "editor/MenuLangue.h"

#include "platform/owl/Langue.h"
#include "platform/owl/TFrameWindow.h"
#include "platform/win/Interaction.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

#include <string>

namespace {

// The language the next start takes, unless its command line asks for another.
std::string LangueProchainDemarrage() {
    const std::string gardee = LangueGardee();
    return gardee.empty() ? LangueInterface() : gardee;
}

void Coche(TFrameWindow& cadre, const std::string& langue) {
    cadre.CheckMenuItem(CM_LANGUEFR, langue == "fr" ? MF_CHECKED : MF_UNCHECKED);
    cadre.CheckMenuItem(CM_LANGUEEN, langue == "en" ? MF_CHECKED : MF_UNCHECKED);
}

} // namespace

void MontreLangue(TFrameWindow& cadre) {
    Coche(cadre, LangueProchainDemarrage());
}

bool TrtLangue(TFrameWindow& cadre, unsigned id) {
    if (id != CM_LANGUEFR && id != CM_LANGUEEN)
        return false;
    const std::string langue = id == CM_LANGUEFR ? "fr" : "en";
    // Must be worked out before GardeLangue, which changes what LangueProchainDemarrage reads.
    const bool change = langue != LangueProchainDemarrage();
    GardeLangue(langue);
    Coche(cadre, langue);
    // Running in fr, picking en shows the message; picking en again does not, nor does going back
    // to fr.
    if (change && langue != LangueInterface())
        MessageBox(&cadre,
                   (langue == "fr" ? Traduit("Langue", "Voltige sera en français à son prochain démarrage.")
                                   : Traduit("Langue", "Voltige sera en anglais à son prochain démarrage."))
                       .c_str(),
                   Traduit("Langue", "Langue").c_str(), MB_OK | MB_ICONINFORMATION);
    return true;
}
