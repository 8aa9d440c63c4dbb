#include "PickupArt.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

Colour C(const char* hex) { return Colour::Hex(hex); }
const Colour Ink = C("#2A1A14");
Outline O(double w) { return {Ink, w}; }

// The board both pictures share: the slots that show them are a little wider than tall.
constexpr P BoardLo{-50, -44}, BoardHi{50, 44};

struct Metal {
    Colour base, light, shade;
};

// Each kind reads from afar by its metal and by the paint of the chest's wood.
struct Kind {
    Metal metal;
    Colour wood;
};

const Kind& KindOf(int kind) {
    static const Kind kinds[] = {
        {{C("#FFC93C"), C("#FFF2B8"), C("#D0901A")}, C("#B0452E")},
        {{C("#D8DEE6"), C("#FFFFFF"), C("#97A2B2")}, C("#3E6AA8")},
        {{C("#8A9099"), C("#C0C6CE"), C("#5A6068")}, C("#8A5A32")},
    };
    return kinds[std::clamp(kind, 0, 2)];
}

// The lid's dome: the top of an ellipse standing on the rim.
constexpr P LidCentre{0, 10}, LidRadii{44, 28};
double LidTop(double x) { return LidCentre.y + LidRadii.y * std::sqrt(std::max(0.0, 1 - (x / LidRadii.x) * (x / LidRadii.x))); }

// A metal strap over the lid from x0 to x1, following the dome.
std::vector<P> LidStrap(double x0, double x1) {
    std::vector<P> s = {{x0, LidCentre.y}, {x1, LidCentre.y}};
    for (int i = 0; i <= 4; ++i) {
        double x = x1 + (x0 - x1) * i / 4;
        s.push_back({x, LidTop(x)});
    }
    return s;
}

} // namespace

const std::vector<std::string>& PickupKinds() {
    static const std::vector<std::string> kinds = {"gold", "silver", "iron"};
    return kinds;
}

Picture BoxPicture(int kind) {
    const Kind& k = KindOf(kind);
    const Metal& m = k.metal;
    Picture p = Picture::Board(BoardLo, BoardHi);
    // The chest: body, planks, domed lid.
    p.Box({0, -14}, {88, 50}, 6, k.wood, O(5));
    for (double y : {-5.0, -23.0}) p.Line({-38, y}, {38, y}, 2.5, k.wood.Darker(0.3), Cap::Butt);
    std::vector<P> lid = Arc(LidCentre, LidRadii, 0, 180, 19);
    p.Polygon(lid, k.wood.Lighter(0.08), O(5));
    p.Polyline(Arc(LidCentre, {30, 17}, 20, 160, 11), 2.5, k.wood.Darker(0.3));
    p.Polyline(Arc(LidCentre, {38, 23}, 112, 160, 6), 3, k.wood.Lighter(0.4));
    // The metal straps and rim, riveted.
    for (double x : {-27.0, 27.0}) {
        p.Box({x, -14}, {11, 50}, 0, m.base, O(2.5));
        p.Polygon(LidStrap(x - 5.5, x + 5.5), m.base, O(2.5));
        p.Line({x - 2.5, -36}, {x - 2.5, 8}, 2, m.light, Cap::Butt);
        for (double y : {-32.0, -14.0, 4.0}) p.Circle({x, y}, 1.8, m.shade);
    }
    p.Box({0, 10}, {92, 9}, 2.5, m.base, O(2.5));
    p.Line({-42, 11.5}, {42, 11.5}, 2, m.light, Cap::Round);
    // The lock plate and its keyhole.
    p.Box({0, 1}, {22, 26}, 5, m.base, O(2.5));
    p.Box({-5, 3}, {4, 14}, 2, m.light);
    p.Circle({0, 4}, 3.6, Ink);
    p.Polygon({{-1.8, 3}, {1.8, 3}, {3, -6}, {-3, -6}}, Ink);
    return p;
}

Picture KeyPicture(int kind) {
    const Metal& m = KindOf(kind).metal;
    Picture p = Picture::Board(BoardLo, BoardHi);
    // Drawn lying along x, bow at the left; turned so it runs from the top left down to the right.
    auto lay = p.With(Xform::Move({2, 1}) * Xform::Rotate(-35) * Xform::Scaled(1.1));
    p.Polygon({{18, -3}, {38, -3}, {38, -21}, {32, -21}, {32, -14}, {26, -14}, {26, -21}, {18, -21}}, m.base, O(3));
    p.Box({15, 0}, {48, 11}, 3, m.base, O(3));
    p.Line({-2, 2}, {35, 2}, 2.2, m.light, Cap::Round);
    p.Box({-4, 0}, {7, 17}, 2, m.shade, O(2.5));
    // The bow: a ring, open in the middle, outlined inside and out.
    const P bow{-24, 0};
    p.Circle(bow, 12, std::nullopt, O(14));
    p.Circle(bow, 12, std::nullopt, Outline{m.base, 8});
    p.Polyline(Arc(bow, {12.5, 12.5}, 100, 170, 6), 2.5, m.light);
    p.Circle(bow + P{0, -12}, 1.6, m.shade);
    return p;
}

} // namespace art
