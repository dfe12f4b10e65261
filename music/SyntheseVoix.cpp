/*
 * Turns short texts into speech samples in memory through eSpeak NG and keeps each outcome for
 * later requests. A request takes the lock, looks in the store, starts the library on first need,
 * selects the language, then has the callback gather samples that are trimmed and stored. One
 * process-wide state serves all of it, under a single mutex.
 */
#include "music/SyntheseVoix.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

namespace {

// Below this the samples are the silence around the words.
constexpr int Seuil = 300;

struct TEtat {
    std::mutex Verrou;
    bool Essaye = false;
    int Rate = 0;
    std::string Langue;
    // Points at the running request's local buffer, and is null outside a synthesis, when the
    // callback drops what it gets.
    std::vector<std::int16_t>* Cible = nullptr;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const std::vector<std::int16_t>>> Dits;
};

TEtat& Etat() {
    static TEtat etat;
    return etat;
}

// Runs inside espeak_Synth while Voix holds the lock, so it must not lock Verrou itself. Returning
// 0 lets the synthesis go on.
int Recoit(short* echantillons, int nb, espeak_EVENT*) {
    if (echantillons && nb > 0 && Etat().Cible)
        Etat().Cible->insert(Etat().Cible->end(), echantillons, echantillons + nb);
    return 0;
}

// Under the lock. The library's own exit on a failure is turned off: the program goes on silent.
bool Demarre(TEtat& etat) {
    if (!etat.Essaye) {
        // Set before the attempt: a failed start leaves Rate at 0 and is not tried again.
        etat.Essaye = true;
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate > 0) {
            etat.Rate = rate;
            espeak_SetSynthCallback(&Recoit);
        }
    }
    return etat.Rate > 0;
}

bool ChoisitLangue(TEtat& etat, const std::string& langue) {
    if (etat.Langue == langue)
        return true;
    if (espeak_SetVoiceByName(langue.c_str()) != EE_OK && espeak_SetVoiceByName("fr") != EE_OK)
        return false;
    // Keeps the name asked for even when French stood in, so the next request in that language
    // skips the search.
    etat.Langue = langue;
    return true;
}

std::vector<std::int16_t> Rogne(std::vector<std::int16_t> e) {
    const auto fort = [](std::int16_t s) { return std::abs(int(s)) >= Seuil; };
    const auto debut = std::find_if(e.begin(), e.end(), fort);
    // base() lies one past the last loud sample: 0, 500, 0, -400, 0 gives 500, 0, -400. With no
    // loud sample debut is the end and fin the beginning, hence the empty answer.
    const auto fin = std::find_if(e.rbegin(), e.rend(), fort).base();
    if (debut >= fin)
        return {};
    return std::vector<std::int16_t>(debut, fin);
}

} // namespace

std::shared_ptr<const std::vector<std::int16_t>> Voix(const std::string& texte, const std::string& langue) {
    if (texte.empty())
        return nullptr;
    TEtat& etat = Etat();
    std::lock_guard<std::mutex> garde(etat.Verrou);
    const auto cle = std::make_pair(langue, texte);
    if (const auto dit = etat.Dits.find(cle); dit != etat.Dits.end())
        return dit->second;
    if (!Demarre(etat) || !ChoisitLangue(etat, langue))
        return nullptr;
    std::vector<std::int16_t> echantillons;
    etat.Cible = &echantillons;
    // Plain text: neither markup nor phoneme codes are read in it.
    const espeak_ERROR e = espeak_Synth(texte.c_str(), texte.size() + 1, 0, POS_CHARACTER, 0,
                                        espeakCHARS_UTF8, nullptr, nullptr);
    etat.Cible = nullptr;
    std::shared_ptr<const std::vector<std::int16_t>> voix;
    if (e == EE_OK) {
        std::vector<std::int16_t> rognee = Rogne(std::move(echantillons));
        if (!rognee.empty())
            voix = std::make_shared<const std::vector<std::int16_t>>(std::move(rognee));
    }
    // A null is stored too, so a silent or failed text is not synthesised again.
    etat.Dits[cle] = voix;
    return voix;
}

int RateVoix() {
    TEtat& etat = Etat();
    std::lock_guard<std::mutex> garde(etat.Verrou);
    Demarre(etat);
    return etat.Rate;
}
