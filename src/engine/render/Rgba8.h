#pragma once
#include "engine/core/Math.h"
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

/// A colour as four 0..255 bytes in R, G, B, A order: what the renderer's vertices and
/// read-back pixels hold.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;

    /// Rounds each 0..1 channel to the nearest byte, clamping out-of-range values.
    static Rgba8 From(Color c) {
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA" (alpha 255 when left out); nothing for any other text.
    static std::optional<Rgba8> FromHex(std::string_view text) {
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
        std::uint8_t bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 1; i < text.size(); ++i) {
            char ch = text[i];
            int v = ch >= '0' && ch <= '9' ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            if (v < 0) return std::nullopt;
            std::uint8_t& b = bytes[(i - 1) / 2];
            b = static_cast<std::uint8_t>(i % 2 == 1 ? v << 4 : b | v);
        }
        return Rgba8{bytes[0], bytes[1], bytes[2], bytes[3]};
    }
    constexpr Color ToColor() const { return Color::Bytes(r, g, b, a); }
    /// Channel-wise product, as a tint multiplies a vertex colour.
    constexpr Rgba8 operator*(Rgba8 o) const {
        auto mul = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {mul(r, o.r), mul(g, o.g), mul(b, o.b), mul(a, o.a)};
    }
};

} // namespace eng
