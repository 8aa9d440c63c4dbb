#include "PropArt.h"

namespace art {
namespace {

Colour C(const char* hex) { return Colour::Hex(hex); }
const Colour Ink = C("#2A1A14");
Outline O(double w) { return {Ink, w}; }

constexpr P BoxLo{-50, -50}, BoxHi{50, 50};

// A crate: planks in `wood`, a frame around them, and a label for what is inside.
void Crate(Picture& p, Colour wood) {
    p.Box({0, 0}, {94, 94}, 6, wood, O(5));
    for (double y : {-16.0, 16.0}) p.Line({-40, y}, {40, y}, 2.5, wood.Darker(0.3), Cap::Butt);
    p.Box({0, 0}, {94, 94}, 6, std::nullopt, Outline{wood.Darker(0.45), 9});
    p.Box({0, 0}, {94, 94}, 6, std::nullopt, O(4));
    p.Line({-38, 40}, {38, 40}, 3, wood.Lighter(0.35), Cap::Round);
}

// A flame on a diamond sign: burns when set off.
Picture ExplosiveBox() {
    Picture p = Picture::Board(BoxLo, BoxHi);
    Crate(p, C("#C8402E"));
    p.Polygon({{0, 34}, {34, 0}, {0, -34}, {-34, 0}}, C("#FFD23C"), O(4));
    p.Polygon({{0, 22}, {9, 6}, {12, -6}, {6, -16}, {-6, -16}, {-12, -6}, {-8, 8}, {-3, 2}}, C("#E85A1E"), O(2.5));
    p.Polygon({{0, 8}, {5, -4}, {3, -12}, {-3, -12}, {-5, -4}}, C("#FFF2B8"));
    return p;
}

// Red sticks strapped together under a clock face.
Picture TimerBox() {
    Picture p = Picture::Board(BoxLo, BoxHi);
    p.Box({0, 0}, {94, 94}, 8, C("#5A6068"), O(5));
    for (double x : {-30.0, -10.0, 10.0, 30.0}) {
        p.Box({x, -6}, {18, 70}, 8, C("#D8402E"), O(3));
        p.Line({x - 4, 22}, {x - 4, -34}, 3, C("#F08A70"), Cap::Round);
    }
    p.Box({0, 10}, {92, 10}, 2, C("#2E2A30"), O(2.5));
    p.Box({0, -26}, {92, 10}, 2, C("#2E2A30"), O(2.5));
    p.Box({0, 26}, {56, 24}, 4, C("#1E1A20"), O(3));
    p.Box({-8, 26}, {30, 14}, 2, C("#70F070"));
    p.Line({-16, 26}, {0, 26}, 3, C("#1E5A1E"), Cap::Butt);
    p.Polyline({{24, 38}, {34, 46}, {40, 40}}, 3, C("#FFD23C"));
    return p;
}

// The light on the timer that blinks while it counts down.
Picture TimerLight() {
    Picture p = Picture::Fitted(1);
    p.Circle({0, 0}, 8, C("#FFFFFF"), O(2.5));
    return p;
}

// A green-banded drum of acid with a drop sign.
Picture AcidBox() {
    Picture p = Picture::Board(BoxLo, BoxHi);
    Crate(p, C("#5E8C2E"));
    p.Circle({0, 0}, 30, C("#E8F0C0"), O(4));
    p.Polygon({{0, 24}, {12, 4}, {14, -6}, {8, -16}, {-8, -16}, {-14, -6}, {-12, 4}}, C("#7CD23C"), O(3));
    p.Circle({-5, -6}, 4, C("#D8FFB0"));
    return p;
}

// The spilt venom: a low puddle with bubbles, wider than the box, lying on the ground under the
// box's centre (its pivot).
Picture Venom() {
    Picture p = Picture::Board({-120, -62}, {120, 4});
    p.Ellipse({0, -42}, {112, 14}, C("#7CD23C"), Outline{C("#2E6A14"), 4});
    p.Ellipse({-20, -39}, {60, 6}, C("#B8F070"));
    for (P b : {P{-70, -32}, P{-30, -28}, P{25, -30}, P{70, -33}}) p.Circle(b, 6, C("#A8E860"), Outline{C("#2E6A14"), 2.5});
    return p;
}

} // namespace

std::vector<std::pair<std::string, Picture>> PropPictures() {
    return {{"Props/ExplodeBox", ExplosiveBox()},
            {"Props/TimerBox", TimerBox()},
            {"Props/TimerLight", TimerLight()},
            {"Props/AcidBox", AcidBox()},
            {"Props/Venom", Venom()}};
}

} // namespace art
