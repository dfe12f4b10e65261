#pragma once

#include <climits>

// Float to integer toward zero, as the model converts; beyond the integer range the value is
// clamped and NaN gives 0, where a plain cast would be undefined.
inline int Tronque(long double x) {
    if (!(x == x))
        return 0;
    if (x >= static_cast<long double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<long double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

// An integer sum that saturates at the ends of the range, for pixel arithmetic near them.
inline int SommeBornee(long long a, long long b) {
    return Tronque(static_cast<long double>(a + b));
}
