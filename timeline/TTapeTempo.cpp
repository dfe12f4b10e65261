#include "timeline/TTapeTempo.h"

namespace {

constexpr double PauseMax = 2000;
// The last taps only: a tempo that changes is followed.
constexpr std::size_t NbMax = 8;

} // namespace

double TTapeTempo::Tape(double ms) {
    if (!Taps.empty() && (ms - Taps.back() > PauseMax || ms <= Taps.back()))
        Taps.clear();
    Taps.push_back(ms);
    if (Taps.size() > NbMax)
        Taps.erase(Taps.begin());
    if (Taps.size() < 3)
        return 0;
    return 60000.0 * static_cast<double>(Taps.size() - 1) / (Taps.back() - Taps.front());
}
