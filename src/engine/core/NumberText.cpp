#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {

std::string NumberText::F0(double v) {
    // Midpoints round away from zero, like the game's number formats.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::round(v));
    return buf;
}

std::string NumberText::F2(float v) {
    // Round the float's exact value at two decimals; exact midpoints go away from zero, like the
    // game's number formats. The product is exact in double for any float.
    double scaled = static_cast<double>(v) * 100.0;
    double whole = std::floor(scaled);
    char buf[64];
    if (scaled - whole == 0.5) {
        double r = scaled >= 0 ? whole + 1 : whole;
        std::snprintf(buf, sizeof buf, "%.2f", r / 100.0);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    }
    return buf;
}

std::string NumberText::D2(int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, v < 0 ? "-%02lld" : "%02lld", static_cast<long long>(v < 0 ? -v : v));
    return buf;
}

std::string NumberText::General(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

} // namespace eng
