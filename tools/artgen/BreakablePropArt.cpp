#include "BreakablePropArt.h"

namespace art {
namespace {

Colour C(const char* hex) { return Colour::Hex(hex); }
const Colour Ink = C("#2A1A14");
Outline O(double w) { return {Ink, w}; }

constexpr P BoxLo{-50, -50}, BoxHi{50, 50};

// A crate of pale glass in a steel frame, cracked already: it reads as the box a shot clears.
Picture GlassCrate() {
    Picture p = Picture::Board(BoxLo, BoxHi);
    p.Box({0, 0}, {94, 94}, 6, C("#9FD8EE"), O(5));
    p.Box({0, 0}, {70, 70}, 3, C("#C8EEFA"), Outline{C("#5A8CA8"), 3});
    // Highlights, then the cracks running from a point of impact.
    p.Line({-28, 26}, {-8, 26}, 5, C("#FFFFFF"), Cap::Round);
    p.Line({-28, 14}, {-28, 26}, 5, C("#FFFFFF"), Cap::Round);
    const P hit{10, -6};
    for (P end : {P{34, 20}, P{-30, -4}, P{26, -34}, P{-6, 34}, P{-18, -32}}) p.Line(hit, end, 2.5, C("#4A7A98"), Cap::Round);
    p.Polyline({{-12, 8}, {8, 14}, {24, 2}}, 2, C("#4A7A98"));
    for (P bolt : {P{-40, -40}, P{40, -40}, P{40, 40}, P{-40, 40}}) p.Circle(bolt, 4, C("#7A8A98"), O(2));
    return p;
}

const Colour Wood = C("#C88A4A");

// The wooden box's frame: a square of beams braced corner to corner. The planks sit behind it.
Picture WoodFrame() {
    Picture p = Picture::Board(BoxLo, BoxHi);
    for (double y : {-30.0, 0.0, 30.0}) {
        p.Box({0, y}, {90, 28}, 3, Wood, O(3.5));
        p.Line({-38, y + 7}, {38, y + 7}, 2.5, Wood.Lighter(0.3), Cap::Round);
    }
    p.Box({0, 0}, {94, 94}, 6, std::nullopt, Outline{Wood.Darker(0.35), 12});
    p.Box({0, 0}, {94, 94}, 6, std::nullopt, O(4.5));
    p.Line({-38, -38}, {38, 38}, 11, Wood.Darker(0.2), Cap::Butt);
    p.Polyline({{-34, -42}, {-42, -34}, {34, 42}, {42, 34}, {-34, -42}}, 3, Ink);
    for (P nail : {P{-40, -40}, P{40, -40}, P{40, 40}, P{-40, 40}}) p.Circle(nail, 3.2, C("#4A3A30"));
    return p;
}

// One plank the box falls apart into: 90 x 28 units.
Picture WoodPlank() {
    Picture p = Picture::Board({-46, -15}, {46, 15});
    p.Box({0, 0}, {90, 28}, 3, Wood, O(3.5));
    p.Line({-38, 7}, {38, 7}, 2.5, Wood.Lighter(0.3), Cap::Round);
    p.Circle({-36, -4}, 3, C("#4A3A30"));
    p.Circle({36, -4}, 3, C("#4A3A30"));
    return p;
}

// A pool of acid, 300 x 80 units (3 x 0.8 world units) with its surface at the top: bright
// green, bubbling, with a skull-white froth so it reads as deadly.
Picture AcidPool() {
    Picture p = Picture::Board({-150, -40}, {150, 40});
    p.Box({0, -4}, {296, 72}, 10, C("#5EC82E"), Outline{C("#2E6A14"), 4});
    p.Box({0, 22}, {280, 14}, 7, C("#A8F070"));
    p.Line({-130, 30}, {130, 30}, 4, C("#E0FFC0"), Cap::Round);
    for (P b : {P{-110, -2}, P{-60, -18}, P{-10, 4}, P{45, -14}, P{100, -2}}) p.Circle(b, 8, C("#B8F080"), Outline{C("#2E6A14"), 2.5});
    for (P b : {P{-85, 14}, P{20, 12}, P{75, 16}}) p.Circle(b, 4, C("#E0FFC0"));
    return p;
}

// A water drop, 24 units across (its collider's size), pointed at the top.
Picture WaterDrop() {
    Picture p = Picture::Board({-14, -14}, {14, 22});
    p.Polygon({{0, 20}, {8, 6}, {12, -2}, {11, -8}, {6, -12}, {0, -13}, {-6, -12}, {-11, -8}, {-12, -2}, {-8, 6}},
              C("#4AA8F0"), Outline{C("#1A4A80"), 2.5});
    p.Circle({-4, -3}, 3, C("#D8F0FF"));
    return p;
}

// A rusty pipe coming down from above with a leaking spout: 60 x 120 units, the spout's mouth
// at the bottom (the pivot is the pipe's middle).
Picture DripPipe() {
    Picture p = Picture::Board({-40, -60}, {40, 60});
    const Colour pipe = C("#7A8A94");
    p.Box({0, 12}, {34, 96}, 4, pipe, O(4));
    p.Line({-8, 56}, {-8, -28}, 4, pipe.Lighter(0.4), Cap::Butt);
    p.Box({0, 40}, {48, 14}, 3, pipe.Darker(0.15), O(3.5));
    p.Box({0, -38}, {46, 16}, 3, pipe.Darker(0.15), O(3.5));
    p.Box({0, -50}, {22, 14}, 2, pipe.Darker(0.3), O(3.5));
    for (P rust : {P{6, 20}, P{-4, 0}, P{8, -18}}) p.Circle(rust, 4, C("#A0643C"));
    p.Circle({0, -58}, 4, C("#4AA8F0"));
    return p;
}

// A soft golden glow laid behind a pickup, so a prize reads at a glance on any backdrop.
Picture PickupGlow() {
    Picture p = Picture::Board({-70, -70}, {70, 70});
    p.Circle({0, 0}, 66, C("#FFF2B840"));
    p.Circle({0, 0}, 52, C("#FFF2B860"));
    p.Circle({0, 0}, 38, C("#FFFFFF70"));
    return p;
}

} // namespace

std::vector<std::pair<std::string, Picture>> BreakablePropPictures() {
    return {{"Props/GlassCrate", GlassCrate()}, {"Props/WoodBox", WoodFrame()},   {"Props/WoodPlank", WoodPlank()},
            {"Props/AcidPool", AcidPool()},     {"Props/WaterDrop", WaterDrop()}, {"Props/DripPipe", DripPipe()},
            {"Props/PickupGlow", PickupGlow()}};
}

} // namespace art
