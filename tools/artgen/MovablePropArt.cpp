#include "MovablePropArt.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

Colour C(const char* hex) { return Colour::Hex(hex); }
const Colour Ink = C("#2A1A14");
Outline O(double w) { return {Ink, w}; }

// A bracket bolted to the ceiling with a ring the rope hangs from.
Picture RopeHook() {
    Picture p = Picture::Board({-30, -22}, {30, 16});
    p.Box({0, 8}, {52, 14}, 4, C("#6E7680"), O(3.5));
    for (double x : {-16.0, 16.0}) p.Circle({x, 8}, 3, C("#3A4048"));
    p.Line({0, 2}, {0, -6}, 6, Ink);
    p.Circle({0, -12}, 7, std::nullopt, Outline{C("#9AA2AC"), 5});
    p.Circle({0, -12}, 7, std::nullopt, Outline{Ink, 1.5});
    return p;
}

// A length of twisted hemp, a little longer than its link so the links overlap.
Picture Rope() {
    Picture p = Picture::Board({-8, -29}, {8, 29});
    p.Box({0, 0}, {11, 58}, 5, C("#C89A5A"), O(2.5));
    for (double y = -22; y <= 22; y += 11) p.Line({-4, y - 4}, {4, y + 4}, 2, C("#8A6430"), Cap::Round);
    return p;
}

// Two steel links of a chain.
Picture Chain() {
    Picture p = Picture::Board({-11, -29}, {11, 29});
    p.Box({0, 12}, {16, 30}, 8, std::nullopt, Outline{C("#8C949E"), 5});
    p.Box({0, 12}, {16, 30}, 8, std::nullopt, Outline{Ink, 1.5});
    p.Line({0, -26}, {0, -2}, 6, Ink);
    p.Line({0, -24}, {0, -4}, 3, C("#B8C0CA"));
    return p;
}

// A riveted iron crate, the heaviest thing in a level.
Picture IronBox() {
    Picture p = Picture::Board({-50, -50}, {50, 50});
    p.Box({0, 0}, {94, 94}, 8, C("#5E6670"), O(5));
    p.Box({0, 0}, {70, 70}, 4, C("#747C88"), Outline{C("#3E444C"), 3});
    p.Line({-30, -30}, {30, 30}, 8, C("#4E545C"), Cap::Butt);
    p.Line({-30, 30}, {30, -30}, 8, C("#4E545C"), Cap::Butt);
    for (P r : {P{-38, -38}, P{38, -38}, P{-38, 38}, P{38, 38}}) p.Circle(r, 4.5, C("#B8C0CA"), O(1.5));
    p.Line({-36, 42}, {36, 42}, 3, C("#9AA2AC"), Cap::Round);
    return p;
}

// A circular saw: a toothed steel disc round a red hub.
Picture Saw() {
    Picture p = Picture::Board({-66, -66}, {66, 66});
    std::vector<P> teeth;
    const int n = 16;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n, b = a + std::numbers::pi / n;
        teeth.push_back({64 * std::cos(a), 64 * std::sin(a)});
        teeth.push_back({50 * std::cos(b), 50 * std::sin(b)});
    }
    p.Polygon(teeth, C("#C8D0DA"), O(3.5));
    p.Circle({0, 0}, 44, C("#A8B0BA"), Outline{C("#6E7680"), 2.5});
    p.Circle({0, 0}, 30, std::nullopt, Outline{C("#E0E6EE"), 3});
    p.Circle({0, 0}, 14, C("#D8402E"), O(3));
    p.Circle({0, 0}, 4, Ink);
    return p;
}

// A black iron weight bristling with spikes.
Picture SpikedWeight() {
    Picture p = Picture::Board({-62, -62}, {62, 62});
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * std::numbers::pi * i / 8, w = 0.3;
        p.Polygon({{60 * std::cos(a), 60 * std::sin(a)}, {38 * std::cos(a + w), 38 * std::sin(a + w)}, {38 * std::cos(a - w), 38 * std::sin(a - w)}},
                  C("#C8D0DA"), O(2.5));
    }
    p.Box({0, 0}, {86, 86}, 18, C("#3A4048"), O(5));
    p.Box({0, 0}, {60, 60}, 12, std::nullopt, Outline{C("#5E6670"), 4});
    p.Line({-30, 32}, {20, 32}, 4, C("#7C8490"), Cap::Round);
    return p;
}

// A yellow tank with a hazard band and an acid sign.
Picture AcidTank() {
    Picture p = Picture::Board({-50, -50}, {50, 50});
    p.Box({0, 0}, {90, 94}, 14, C("#E8C032"), O(5));
    p.Box({0, 0}, {90, 34}, 0, C("#2E2A30"), O(3));
    for (double x = -36; x <= 36; x += 18) p.Polygon({{x - 6, -17}, {x + 4, -17}, {x + 12, 17}, {x + 2, 17}}, C("#E8C032"));
    p.Box({0, 0}, {90, 34}, 0, std::nullopt, O(3));
    p.Circle({0, 30}, 10, C("#7CD23C"), O(2.5));
    p.Polygon({{0, -28}, {7, -40}, {0, -46}, {-7, -40}}, C("#7CD23C"), O(2.5));
    return p;
}

// The acid spilt from a tank: a bright puddle with bubbles.
Picture AcidWater() {
    Picture p = Picture::Board({-115, -16}, {115, 18});
    p.Ellipse({0, 0}, {110, 13}, C("#9CF03C"), Outline{C("#2E7A14"), 4});
    p.Ellipse({-25, 3}, {55, 5}, C("#D8FFA0"));
    for (P b : {P{-70, 8}, P{-10, 10}, P{45, 7}, P{85, 6}}) p.Circle(b, 6, C("#C0FF70"), Outline{C("#2E7A14"), 2});
    return p;
}

// A coil spring under a red pad; the pivot is the pad's middle.
Picture Spring() {
    Picture p = Picture::Board({-72, -42}, {72, 24});
    p.Box({0, -36}, {120, 12}, 4, C("#5E6670"), O(3));
    std::vector<P> coil;
    for (int i = 0; i <= 8; ++i) coil.push_back({i % 2 ? 40.0 : -40.0, -30 + i * 5.0});
    p.Polyline(coil, 9, Ink);
    p.Polyline(coil, 5, C("#C8D0DA"));
    p.Box({0, 14}, {140, 18}, 8, C("#E04A3A"), O(4));
    p.Line({-56, 18}, {56, 18}, 3, C("#FF9A8A"), Cap::Round);
    return p;
}

// The switch's plate, fixed to a wall; the button in front of it pokes out.
Picture SwitchPlate() {
    Picture p = Picture::Board({-16, -44}, {16, 44});
    p.Box({0, 0}, {26, 84}, 6, C("#6E7680"), O(3.5));
    p.Box({0, 30}, {12, 12}, 3, C("#FFD23C"), O(2));
    p.Box({0, -30}, {12, 12}, 3, C("#FFD23C"), O(2));
    return p;
}

Picture SwitchButton() {
    Picture p = Picture::Board({-12, -28}, {12, 28});
    p.Box({0, 0}, {20, 52}, 8, C("#E04A3A"), O(3.5));
    p.Line({-4, -18}, {-4, 18}, 3, C("#FF9A8A"), Cap::Round);
    return p;
}

// A steel ledge with yellow stripes: it moves.
Picture Ledge() {
    Picture p = Picture::Board({-152, -22}, {152, 22});
    p.Box({0, 0}, {300, 40}, 6, C("#5E6670"), O(4));
    for (double x = -130; x <= 130; x += 26) p.Polygon({{x - 6, -16}, {x + 6, -16}, {x + 14, 16}, {x + 2, 16}}, C("#E8C032"));
    p.Box({0, 0}, {300, 40}, 6, std::nullopt, O(4));
    return p;
}

// A plank of pale wood, which venom eats through.
Picture Plank() {
    Picture p = Picture::Board({-122, -17}, {122, 17});
    p.Box({0, 0}, {240, 30}, 5, C("#D8B070"), O(3.5));
    p.Line({-100, 2}, {-20, 2}, 2.5, C("#A87A40"), Cap::Round);
    p.Line({10, -5}, {90, -5}, 2.5, C("#A87A40"), Cap::Round);
    return p;
}

// A fat drop of purple venom.
Picture VenomDrop() {
    Picture p = Picture::Board({-40, -40}, {40, 50});
    p.Polygon({{0, 46}, {20, 20}, {34, -4}, {30, -24}, {16, -35}, {0, -38}, {-16, -35}, {-30, -24}, {-34, -4}, {-20, 20}}, C("#A040C8"),
              O(4));
    p.Ellipse({-12, -6}, {8, 14}, C("#D8A0F0"));
    p.Circle({14, -18}, 5, C("#D8A0F0"));
    return p;
}

} // namespace

std::vector<std::pair<std::string, Picture>> MovablePropPictures() {
    return {{"Props/RopeHook", RopeHook()},         {"Props/Rope", Rope()},
            {"Props/Chain", Chain()},               {"Props/IronBox", IronBox()},
            {"Props/Saw", Saw()},                   {"Props/SpikedWeight", SpikedWeight()},
            {"Props/AcidTank", AcidTank()},         {"Props/AcidWater", AcidWater()},
            {"Props/Spring", Spring()},             {"Props/SwitchPlate", SwitchPlate()},
            {"Props/SwitchButton", SwitchButton()}, {"Props/Ledge", Ledge()},
            {"Props/Plank", Plank()},               {"Props/VenomDrop", VenomDrop()}};
}

} // namespace art
