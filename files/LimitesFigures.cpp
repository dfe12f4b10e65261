/*
 * Fetches each limit from the user's settings at every call; the depth is capped at INT_MAX before
 * narrowing to int.
 */
#include "files/LimitesFigures.h"

#include <algorithm>
#include <climits>

#include "platform/owl/UserSettings.h"

int ProfondeurFiguresMax() {
    return static_cast<int>(std::min<long long>(UserSettingCount("Figures/ProfondeurMax", ProfondeurFiguresDefaut), INT_MAX));
}

long NbEltFiguresMax() {
    return static_cast<long>(UserSettingCount("Figures/NbEltMax", NbEltFiguresDefaut));
}
