#include "PosterArt.h"

#include <cmath>

#include "CharacterArt.h"
#include "Rng.h"
#include "StrokeFont.h"

namespace art {
namespace {

constexpr double Pi = 3.14159265358979323846;

Colour C(const char* hex) { return Colour::Hex(hex); }
const Colour Print = C("#2E1C12"), Brown = C("#6B4A2A"), Aged = C("#D9BE84"), Paper = C("#EFE0B4");

// One line of capitals, centred on x 0 with its baseline at y, `unit` picture units a grid unit.
void Words(Picture& p, std::string_view text, double y, double unit, double width, Colour colour) {
    double w = 0;
    StrokeFont::Strokes strokes = StrokeFont::Line(text, 1.2, &w);
    for (std::vector<P>& s : strokes) {
        for (P& q : s) q = P{(q.x - w / 2) * unit, y + q.y * unit};
        p.Polyline(s, width, colour);
    }
}

// The sheet's edge: a rectangle walked corner to corner with every point nudged inward a
// little, and the top right corner torn off.
std::vector<P> Sheet(Rng& rng, P half) {
    const P corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    std::vector<P> edge;
    for (int side = 0; side < 4; ++side) {
        P a = corners[side], b = corners[(side + 1) % 4];
        P along = b - a;
        double length = std::hypot(along.x, along.y);
        P inward{-along.y / length, along.x / length};
        const int steps = 8;
        for (int i = 0; i < steps; ++i) {
            double t = static_cast<double>(i) / steps;
            if (side == 1 && i == steps - 1) { // the tear, just below the top right corner
                edge.push_back(a + along * t + inward * 1.5);
                edge.push_back({half.x - 4, half.y - 9});
                edge.push_back({half.x - 12, half.y - 4});
                break;
            }
            if (side == 2 && i == 0) continue;
            edge.push_back(a + along * t + inward * (i ? rng.Range(0, 2.5) : 0));
        }
    }
    return edge;
}

// A faint round stain.
void Stain(Picture& p, Rng& rng, P centre, double size) {
    std::vector<P> ring;
    for (int i = 0; i < 12; ++i) {
        double a = 2 * Pi * i / 12, k = size * rng.Range(0.75, 1.15);
        ring.push_back({centre.x + k * std::cos(a), centre.y + k * 0.8 * std::sin(a)});
    }
    p.Polygon(ring, C("#A0783C30"));
}

void Nail(Picture& p, P at) {
    p.Circle(at, 3.6, C("#9AA0A8"), Outline{Print, 1.6});
    p.Circle(at + P{-1, 1}, 1.1, C("#E4E8EC"));
}

} // namespace

Picture WantedPicture(const CharacterLook& boss, int skin) {
    Picture p = Picture::Board({-85, -105}, {85, 105});
    Rng rng("Wanted_" + boss.name);

    // The sheet, darker towards its edges.
    p.Polygon(Sheet(rng, {81, 101}), Aged, Outline{Brown.Darker(0.3), 3});
    p.Box({0, 0}, {144, 184}, 22, Paper);

    // The bust in its frame. The frame is opaque, and paper laid back around it trims the
    // figure to head and shoulders, and any hat too tall or wide for the frame.
    const double bottom = -50, top = 56, half = 60;
    const P centre{0, (top + bottom) / 2}, size{2 * half, top - bottom};
    p.Box(centre, size, 0, C("#F7EDD0"));
    {
        auto place = p.With(Xform::Move({-1, -80}) * Xform::Scaled(1.15));
        DrawBust(p, boss, skin);
    }
    // The mat reaches from the frame to the sheet's light middle; the bust's ink stays inside it.
    const double side = 11, above = 20, below = 40;
    p.Box({0, bottom - below / 2}, {size.x + 2 * side, below}, 0, Paper);
    p.Box({0, top + above / 2}, {size.x + 2 * side, above}, 0, Paper);
    for (double s : {-1.0, 1.0}) p.Box({s * (half + side / 2), centre.y}, {side, size.y}, 0, Paper);
    p.Box(centre, size, 0, std::nullopt, Outline{Print, 3});
    Stain(p, rng, {rng.Range(-50, -30), rng.Range(-85, -70)}, 12);
    Stain(p, rng, {rng.Range(40, 60), rng.Range(65, 80)}, 9);

    // The print: a ruled border, the big word and the reward line.
    p.Box({0, 0}, {146, 186}, 2, std::nullopt, Outline{Brown, 3});
    p.Box({0, 0}, {138, 178}, 1, std::nullopt, Outline{Brown, 1.4});
    Words(p, "WANTED", 63, 3.7, 6.5, Print);
    Words(p, "REWARD", -85, 3, 5, C("#8A2A1A"));
    for (double x : {-53.0, 53.0}) p.Circle({x, -76}, 3.2, C("#8A2A1A"));

    for (P at : {P{-76, 96}, P{-76, -96}, P{75, -96}}) Nail(p, at);
    return p;
}

} // namespace art
