/*
 * Answers elapsed milliseconds from a steady clock, or whatever an installed function returns
 * while one is set.
 */
#include "platform/win/TickCount.h"

#include <chrono>

namespace {

const std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();

// Built on first call, so static initialisers in other files may already use it.
std::function<uint32()>& Source() {
    static std::function<uint32()> source;
    return source;
}

} // namespace

uint32 GetTickCount() {
    if (Source())
        return Source()();
    const auto elapsed = std::chrono::steady_clock::now() - Start;
    return static_cast<uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SetTickCountSource(std::function<uint32()> source) { Source() = std::move(source); }

void ResetTickCountSource() { Source() = nullptr; }
