#pragma once

#include <vector>

#include "music/TCarteTempo.h"

// The steady tempo that best fits beats found in a sound (seconds): the median interval between
// beats, refined by a least-squares fit of the beats to a grid that leaves out the stray ones. The
// first downbeat is the grid's first beat once the sound has started (debutSon, seconds). Fewer than
// four beats give no tempo.
TCarteTempo EstimeTempo(const std::vector<double>& battues, double debutSon);
