#pragma once
#include <cstdint>
#include <string>

namespace eng {

/// Number-to-text forms the game prints, always with the C locale's ".".
struct NumberText {
    /// Rounded to a whole number ("f0").
    static std::string F0(double v);
    /// Two decimals computed in float32 arithmetic ("f2": 1235/1000 gives "1.24").
    static std::string F2(float v);
    /// At least two digits ("D2": 7 gives "07").
    static std::string D2(int64_t v);
    /// Shortest text that reads back as the same float ("100" for 100.0f, "250.5").
    static std::string General(float v);
};

} // namespace eng
