#pragma once
#include <cstdint>
#include <string_view>

namespace art {

/// A small deterministic generator (xorshift64*), seeded from a name so every picture's
/// scatter is its own and the same on every run.
class Rng {
public:
    explicit Rng(std::string_view seed) {
        std::uint64_t h = 1469598103934665603ull; // FNV-1a
        for (char c : seed) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        m_state = h ? h : 1;
    }
    /// A number in [0, 1).
    double Next() {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return static_cast<double>((m_state * 2685821657736338717ull) >> 11) / 9007199254740992.0;
    }
    /// A number in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint64_t m_state;
};

} // namespace art
