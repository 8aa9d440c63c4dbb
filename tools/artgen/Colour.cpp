#include "Colour.h"

#include <cmath>
#include <stdexcept>

namespace art {
namespace {

int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t Channel(double v) {
    return static_cast<std::uint8_t>(std::lround(std::fmin(255.0, std::fmax(0.0, v))));
}

} // namespace

Colour Colour::Hex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') throw std::invalid_argument("bad colour " + std::string(text));
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i + 1 < text.size(); i += 2) {
        int hi = Nibble(text[i]), lo = Nibble(text[i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("bad colour " + std::string(text));
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

std::string Colour::ToHex() const {
    static const char* digits = "0123456789ABCDEF";
    std::string s = "#";
    for (std::uint8_t c : {r, g, b, a}) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    if (a == 255) s.resize(7);
    return s;
}

Colour Colour::Mix(Colour o, double t) const {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) { return Channel(x + (y - x) * t); };
    return {lerp(r, o.r), lerp(g, o.g), lerp(b, o.b), lerp(a, o.a)};
}

} // namespace art
