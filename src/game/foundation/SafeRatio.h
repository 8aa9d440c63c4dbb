#pragma once
#include <algorithm>
#include <cmath>

// A fill amount from a count and its whole (stars of a chapter, hit points of a boss): 0..1, and 0
// when the whole is 0 or less or the quotient is not a number, so a bad table value shows an
// empty bar rather than reaching the drawing as Inf or NaN. Above the whole shows as full.
inline float SafeRatio(double part, double whole) {
    if (!(whole > 0)) return 0.0f;
    const double ratio = part / whole;
    if (!std::isfinite(ratio)) return 0.0f;
    return static_cast<float>(std::clamp(ratio, 0.0, 1.0));
}
