#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Speech of short texts by eSpeak NG, into memory (it opens no audio device): mono 16-bit samples
// at RateVoix() Hz, without the silence the synthesis puts before the first word and after the
// last, so that the voice is heard from its first sample. Each text is said once per language and
// kept for the run. The library has one state for the whole process: every synthesis takes one
// lock, from whichever thread.
//
// langue is the program's ("fr", "en"); a language without a voice of its own is said in French.
// Null when nothing can be said: the text is empty or silent, or the synthesis cannot start.
std::shared_ptr<const std::vector<std::int16_t>> Voix(const std::string& texte, const std::string& langue);

// The rate of the voices; 0 when the synthesis cannot start (its voice data missing).
int RateVoix();
