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
        std::uint8_t b[4];
        if (!ParseHexRgba(text, b)) return std::nullopt;
        return Rgba8{b[0], b[1], b[2], b[3]};
    }
    constexpr Color ToColor() const { return Color::Bytes(r, g, b, a); }
    /// Channel-wise product, as a tint multiplies a vertex colour.
    constexpr Rgba8 operator*(Rgba8 o) const {
        auto mul = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {mul(r, o.r), mul(g, o.g), mul(b, o.b), mul(a, o.a)};
    }
};

} // namespace eng
