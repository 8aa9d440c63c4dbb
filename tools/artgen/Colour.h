#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace art {

/// An sRGB colour with alpha, 0..255 a channel, as the picture files write it.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    /// Reads "#RRGGBB" or "#RRGGBBAA"; anything else is a programming error and throws.
    static Colour Hex(std::string_view text);
    /// "#RRGGBB", or "#RRGGBBAA" when not opaque.
    std::string ToHex() const;

    /// The straight blend towards `other`: t 0 is this colour, 1 is `other` (alpha blends too).
    Colour Mix(Colour other, double t) const;
    /// Towards black or white by `t` (0..1), alpha kept.
    Colour Darker(double t) const { return Mix(Colour{0, 0, 0, a}, t); }
    Colour Lighter(double t) const { return Mix(Colour{255, 255, 255, a}, t); }
    Colour WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Colour&) const = default;
};

} // namespace art
