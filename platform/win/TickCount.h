#pragma once

#include <functional>

#include "platform/win/WinTypes.h"

// Milliseconds since the program started, monotonic; wraps after 49.7 days.
uint32 GetTickCount();

// Tests drive the clock: GetTickCount answers source() until reset.
void SetTickCountSource(std::function<uint32()> source);
void ResetTickCountSource();
