/*
 * Converts colours to and from hex text and blends them, with fractional results passing through
 * one rounding and clamping step.
 */
#include "Colour.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/Rgba8.h"

namespace art {
namespace {

// Clamps before rounding, so the cast cannot wrap: 260 becomes 255, not 4.
std::uint8_t Channel(double v) {
    return static_cast<std::uint8_t>(std::lround(std::fmin(255.0, std::fmax(0.0, v))));
}

} // namespace

Colour Colour::Hex(std::string_view text) {
    // The same reading as the picture loader's, so what is written is what is drawn.
    std::optional<eng::Rgba8> c = eng::Rgba8::FromHex(text);
    if (!c) throw std::invalid_argument("bad colour " + std::string(text));
    return {c->r, c->g, c->b, c->a};
}

std::string Colour::ToHex() const {
    static const char* digits = "0123456789ABCDEF";
    std::string s = "#";
    for (std::uint8_t c : {r, g, b, a}) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    // Opaque colours drop the last two digits, giving #RRGGBB.
    if (a == 255) s.resize(7);
    return s;
}

// The subtraction is done in int, so falling channels work: 200 towards 100 at 0.25 gives 175.
Colour Colour::Mix(Colour o, double t) const {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) { return Channel(x + (y - x) * t); };
    return {lerp(r, o.r), lerp(g, o.g), lerp(b, o.b), lerp(a, o.a)};
}

} // namespace art
