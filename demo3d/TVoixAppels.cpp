#include "demo3d/TVoixAppels.h"

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "platform/mci/Mci.h"

void TVoixAppels::SetVoix(std::vector<AudioClip> voix) {
    Voix = std::move(voix);
    Poser();
}

void TVoixAppels::SetActive(bool active) {
    bActive = active;
    Poser();
}

void TVoixAppels::Poser() {
    const bool parler = bActive && !Voix.empty();
    if (MusiqueEnCours) {
        Fermer();
        MciSetClips("musique", parler ? Voix : std::vector<AudioClip>());
        return;
    }
    if (!parler) {
        Fermer();
        return;
    }
    if (!AppelsEnCours) {
        if (MciOpenClips("appels") != 0)
            return;
        AppelsEnCours = true;
        // A demonstration playing takes the new device along from its next frame.
        if (Globals.pDemo)
            Globals.pDemo->RecalerMusique();
    }
    MciSetClips("appels", Voix);
}

// Opened on the sound layer itself, the device is closed there, whoever takes the music's commands.
void TVoixAppels::Fermer() {
    if (!AppelsEnCours)
        return;
    AppelsEnCours = false;
    mciSendString("close appels wait", nullptr, 0, nullptr);
}
