#pragma once
#include <cstdint>
#include <random>

namespace eng {

/// The one seeded random source of the game. Uniform whole numbers over inclusive ranges.
class Random {
public:
    /// Reseeds the process-wide source (the app's --seed, tests).
    static void Seed(uint64_t seed);
    /// Uniform in [min, max]; min > max swaps them.
    static int RangeInclusive(int min, int max);
    /// Uniform in 0..n-1 (0 when n <= 0).
    static int Index(int n);
    /// Uniform float in [min, max].
    static float Range(float min, float max);
    /// Uniform in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937_64& Engine();
};

} // namespace eng
