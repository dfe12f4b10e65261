#pragma once

#include <vector>

#include "platform/mci/AudioClip.h"

// "Annoncer les appels": the calls spoken over the music of the demonstration. The voice of each
// call, made ahead of time by the layer that synthesises it, is laid on the music at the call's
// time, so that it is heard where the music plays and follows its seeks, pauses and speed changes;
// with no music, the voices are played alone by a device of their own ("appels") on the music's
// commands, that is on the demonstration's clock.
class TVoixAppels {
public:
    // The voices of the routine's calls, laid now on the sound that plays and on that of every
    // new demonstration.
    void SetVoix(std::vector<AudioClip> voix);
    const std::vector<AudioClip>& GetVoix() const { return Voix; }
    // The menu's choice: off, nothing is spoken.
    bool Active() const { return bActive; }
    void SetActive(bool active);

    // Lays the voices on the music just opened, or opens their own device when there is none.
    void Poser();
    // Closes the voices' own device, if open.
    void Fermer();

private:
    std::vector<AudioClip> Voix;
    bool bActive = true;
};
