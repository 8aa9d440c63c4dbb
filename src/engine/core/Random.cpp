/*
 * Draws everything from one process-wide generator with a fixed default seed, so equal seeds and
 * equal call order repeat the same results.
 */
#include "engine/core/Random.h"

#include <utility>

namespace eng {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 rng(20190101u);
    return rng;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::RangeInclusive(int min, int max) {
    if (min > max) std::swap(min, max);
    // Our own mapping (not std::uniform_int_distribution) so a seed repeats across standard libraries.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    // The largest multiple of span that fits; draws at or above it are redone, or v % span would
    // favour low values.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do v = Engine()(); while (v >= limit);
    return static_cast<int>(min + static_cast<int64_t>(v % span));
}

int Random::Index(int n) { return n <= 0 ? 0 : RangeInclusive(0, n - 1); }

float Random::Range(float min, float max) {
    // The shift keeps 53 bits, and dividing by 2^53 - 1 lets u reach exactly 1.
    double u = static_cast<double>(Engine()() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (max - min) * u);
}

} // namespace eng
