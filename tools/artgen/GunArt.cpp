/*
 * Draws side views of guns, muzzle to the right and grip near the origin, and reports where their
 * key points lie. A prefab name picks a design function, with the gun's class as the fallback,
 * while rarity and skin become a palette that the design paints with. Designs add shapes from back
 * to front and return fixed coordinates in the gun's own units, so moving a barrel means editing
 * the returned points too. The icon draws a gun twice: once to measure it, once to fit it on a
 * board.
 */
#include "GunArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "CharacterLook.h"

namespace art {
namespace {

Colour C(const char* hex) { return Colour::Hex(hex); }

const Colour GunInk = C("#1E1A22");
Outline O(double w = 2.4) { return {GunInk, w}; }
Outline Thin() { return {GunInk, 1.5}; }

// What a gun is made of, per skin: plain steel and walnut, or a painted finish in the gun's
// rarity colour with gold trim and ebony wood.
struct Paint {
    // `painted` is there for designs with a body colour of their own; the others just use the five
    // colours.
    Colour metal, dark, wood, accent, trim;
    bool painted = false;
};

// Skin 0 is the plain finish, where rarity shows only in the accent. Any other number gives the
// painted one, so skins 1 and 2 look alike.
Paint PaintFor(int rarity, int skin) {
    Colour r = RarityColour(rarity);
    if (skin == 0) return {C("#A3ADBA"), C("#4A525E"), C("#A0622F"), r, C("#DDE3EA")};
    return {r.Lighter(0.1), r.Darker(0.45), C("#3A2A2E"), C("#F5C542"), C("#FFF0A8"), true};
}

// (x, y) is the guard's rear top corner. The loop runs 9 units forward and 6 down from it, with
// the trigger inside.
void TriggerGuard(Picture& p, const Paint& c, double x, double y) {
    p.Polyline({{x, y}, {x + 1, y - 6}, {x + 7, y - 6}, {x + 9, y - 1}}, 2, c.dark);
    p.Line({x + 4, y - 0.5}, {x + 3, y - 4}, 1.6, GunInk);
}

// The rear half of every long gun: a wooden stock whose wrist is the grip at the origin.
void Stock(Picture& p, const Paint& c) {
    // Call this before drawing the receiver: the stock's front edge is at x 12, and the receivers
    // start at x 3 or 4 and hide the join.
    p.Polygon({{12, 13}, {12, 5}, {5, -8}, {-3, -9}, {-4, 1}, {-32, -3}, {-37, -2}, {-37, 11}, {-31, 12.5}, {-10, 12.5}},
              c.wood, O());
    p.Box({-36.5, 4.5}, {3, 12}, 1, c.dark, Thin());
}

// `barrel` sets the length only: the tube runs from x 14 to barrel + 16, and the muzzle that
// callers return is one unit further. For 14 that is 30 and 31, for 26 it is 42 and 43.
void Revolver(Picture& p, const Paint& c, double barrel) {
    p.Polygon({{-3, 14}, {-8.5, 18}, {-6.5, 19.5}, {0.5, 15.5}}, c.dark, Thin());
    p.Polygon({{-7, -11}, {1, -12}, {5, 3}, {2, 9}, {-5, 8}}, c.wood, O());
    p.Polygon({{-4, 6}, {13, 6}, {15, 14}, {-2, 15.5}}, c.metal, O());
    p.Box({15 + barrel / 2, 12.5}, {barrel + 2, 5}, 1.5, c.metal, O());
    p.Box({13 + barrel, 15.6}, {3, 2.5}, 0.5, c.dark, Thin());
    // Drawn after the frame and barrel so that it covers the seam between them; the grooves below
    // lie on top of it.
    p.Box({9, 10.5}, {11, 9}, 2.5, c.metal.Darker(0.15), O());
    for (double y : {8.5, 10.5, 12.5}) p.Line({5.5, y}, {12.5, y}, 1, c.dark);
    p.Circle({-2, -2}, 1.6, c.accent);
    TriggerGuard(p, c, 2, 6);
}

// `slide` is the x where the light slide ends; the heavy one has a slanted nose that reaches slide
// + 1. Callers put the muzzle half a unit beyond: 25.5 for 25, and 32.5 for a heavy 31.
void Pistol(Picture& p, const Paint& c, double slide, bool heavy, bool longMag) {
    // Goes first so that the grip, which ends at y -11, hides the magazine's upper end at -9.
    if (longMag) p.Box({-1.5, -16}, {7, 14}, 1.5, c.accent, O());
    p.Polygon({{-7, -11}, {2, -11}, {5, 6}, {-4, 6}}, c.dark, O());
    p.Box({-2.5, -3}, {4, 8}, 1, c.accent, Thin());
    p.Box({8, 6.5}, {26, 4}, 1, c.dark, Thin());
    if (heavy) {
        p.Polygon({{-6, 7}, {slide - 2, 7}, {slide + 1, 10}, {slide - 1, 16.5}, {-6, 16.5}}, c.metal, O());
        for (double x : {slide - 9, slide - 6}) p.Box({x, 14}, {1.8, 3}, 0.5, GunInk);
    } else {
        p.Box({(slide - 6) / 2, 11}, {slide + 6, 8}, 1.5, c.metal, O());
    }
    for (double x : {-3.0, -1.0, 1.0}) p.Line({x, 8.5}, {x, 13.5}, 0.9, c.dark);
    // Its length follows the slide, while the rear grooves and the grip stay put.
    p.Box({slide / 2 + 2, 11}, {slide * 0.45, 2}, 0.8, c.accent);
    p.Box({slide - 3, 15.8}, {2.5, 2}, 0.4, c.dark);
    TriggerGuard(p, c, 3, 6);
}

GunFrame Sparrow(Picture& p, const Paint& c) {
    Revolver(p, c, 14);
    // The first point is the muzzle. The second is optional and left empty for guns held by the
    // grip alone; the long guns place it on their fore part.
    return {{31, 12.5}, {}};
}
GunFrame Finch(Picture& p, const Paint& c) {
    Revolver(p, c, 26);
    for (double x : {20.0, 28.0, 36.0}) p.Line({x, 14.5}, {x + 3, 14.5}, 1, c.trim);
    return {{43, 12.5}, {}};
}
GunFrame Wren(Picture& p, const Paint& c) {
    Pistol(p, c, 25, false, false);
    return {{25.5, 11}, {}};
}
GunFrame Shrike(Picture& p, const Paint& c) {
    Pistol(p, c, 31, true, false);
    return {{32.5, 11.5}, {}};
}
GunFrame Nightjar(Picture& p, const Paint& c) {
    Pistol(p, c, 29, false, true);
    // An extra block under the slide's front with a red dot on its face, added after the shared
    // pistol shape.
    p.Box({22, 4}, {10, 4.5}, 1.5, c.dark, Thin());
    p.Circle({27, 4}, 1.6, C("#FF4A4A"));
    return {{29.5, 11}, {}};
}

GunFrame Curlew(Picture& p, const Paint& c) {
    Stock(p, c);
    // The lower tube, the barrel and the wood go down in that order, so the wood wraps both. The
    // barrel ends at x 73, just short of the returned 73.5.
    p.Box({44, 6.5}, {38, 3.5}, 1.5, c.dark, Thin());
    p.Box({48, 10.5}, {50, 4}, 1.5, c.metal, O());
    p.Box({37, 7}, {22, 6.5}, 2.5, c.wood, O());
    p.Box({14, 9}, {22, 9}, 2, c.metal, O());
    p.Polyline({{7, 4.5}, {5, -4}, {15, -5}, {17, 3}}, 2.4, c.dark);
    p.Box({16, 9}, {8, 2}, 0.5, c.accent);
    p.Box({71, 13.5}, {2.5, 2.5}, 0.5, c.dark);
    return {{73.5, 10.5}, P{37, 5}};
}

GunFrame Heron(Picture& p, const Paint& c) {
    Stock(p, c);
    p.Box({50, 10}, {58, 4}, 1.5, c.metal, O());
    p.Box({38, 7}, {24, 6.5}, 2.5, c.wood, O());
    p.Box({13, 9}, {20, 9}, 2, c.metal, O());
    p.Line({6, 9}, {3, 2}, 2.2, c.dark);
    p.Circle({3, 1.5}, 2.4, c.dark, Thin());
    // The two mounts reach y 17 and the tube drawn next starts at 16, so it overlaps them and
    // seems to rest on them.
    p.Box({10, 15.5}, {3, 3}, 0.5, c.dark);
    p.Box({24, 15.5}, {3, 3}, 0.5, c.dark);
    p.Box({17, 19.5}, {32, 7}, 3.5, c.dark, O());
    p.Box({17, 19.5}, {10, 7.6}, 1, c.accent, Thin());
    p.Ellipse({33.5, 19.5}, {1.8, 3.8}, C("#7FD3F0"), Thin());
    TriggerGuard(p, c, 6, 4.5);
    return {{79.5, 10}, P{38, 5}};
}

GunFrame Osprey(Picture& p, const Paint& c) {
    p.Box({-22, 9}, {28, 10}, 2, c.dark, O());
    p.Box({-35, 8}, {4, 14}, 1, c.dark.Darker(0.2), Thin());
    p.Polygon({{-5, 6}, {4, 6}, {2, -10}, {-6, -10}}, c.dark, O());
    p.Polygon({{13, 6}, {22, 6}, {24, -6}, {20, -15}, {12, -13}, {14, -4}}, c.dark.Lighter(0.15), O());
    p.Box({55, 10.5}, {24, 3.5}, 1, c.metal, O());
    // Covers the barrel's rear. The barrel starts at x 43 and this sleeve ends at 53, so only the
    // last 14 units stand clear.
    p.Box({41, 10}, {24, 10}, 2.5, c.metal, O());
    for (double x : {34.0, 39.0, 44.0, 49.0}) p.Box({x, 10}, {2, 5}, 1, c.dark);
    p.Box({12, 10.5}, {34, 12}, 2.5, c.dark.Lighter(0.3), O());
    p.Box({12, 18}, {26, 3}, 1, c.dark, Thin());
    p.Box({14, 10.5}, {10, 3}, 1, c.accent);
    p.Box({64, 14}, {2.5, 4}, 0.5, c.dark);
    TriggerGuard(p, c, 4, 5);
    return {{67.5, 10.5}, P{41, 5}};
}

GunFrame Harrier(Picture& p, const Paint& c) {
    // Has its own longer stock instead of the shared one, though the front edge at x 12 is the
    // same.
    p.Polygon({{12, 13}, {12, 5}, {5, -8}, {-3, -9}, {-4, 1}, {-30, -4}, {-38, -4}, {-38, 12}, {-30, 13}, {-10, 13}},
              c.wood, O());
    // A darker patch that looks like an opening. It is painted on, so the backdrop doesn't show
    // through.
    p.Ellipse({-18, 6}, {7, 3}, c.wood.Darker(0.35), Thin());
    p.Box({58, 10}, {70, 4}, 1.5, c.metal, O());
    p.Box({93, 10}, {6, 6}, 1.5, c.dark, Thin());
    // The two legs fan out from one point at (52, 7), which the wood drawn next hides, as it
    // reaches x 55.
    p.Line({52, 7}, {76, 3}, 2, c.dark);
    p.Line({52, 7}, {76, 5.5}, 2, c.dark);
    p.Box({40, 7.5}, {30, 6}, 2.5, c.wood, O());
    p.Box({14, 9.5}, {22, 9}, 2, c.metal, O());
    p.Box({10, 15.5}, {3, 3}, 0.5, c.dark);
    p.Box({30, 15.5}, {3, 3}, 0.5, c.dark);
    p.Box({20, 20}, {42, 8}, 4, c.dark, O());
    p.Box({20, 20}, {12, 8.6}, 1, c.accent, Thin());
    p.Ellipse({41, 20}, {2, 4.3}, C("#7FD3F0"), Thin());
    TriggerGuard(p, c, 6, 5);
    return {{96.5, 10}, P{40, 5}};
}

GunFrame Firecrest(Picture& p, const Paint& c) {
    Stock(p, c);
    p.Box({14, 9}, {22, 10}, 2, c.metal, O());
    // The thick jacket runs from x 16 to 56, and the bands are half a unit taller so that they
    // stand proud of it. The front collar overlaps its end and stops at 59.
    p.Box({36, 11}, {40, 15}, 4, c.dark.Lighter(0.2), O());
    for (double x : {24.0, 32.0, 40.0}) p.Box({x, 11}, {3, 15.5}, 1, c.accent, Thin());
    p.Box({56, 11}, {6, 18}, 2, c.metal, O());
    p.Box({30, 20.5}, {14, 4}, 1.5, c.dark, Thin());
    p.Box({30, 2}, {8, 6}, 2, c.wood, Thin());
    TriggerGuard(p, c, 5, 4.5);
    return {{59.5, 11}, P{30, 0}};
}

GunFrame Grouse(Picture& p, const Paint& c) {
    Stock(p, c);
    p.Box({44, 7}, {40, 3.5}, 1.5, c.dark, Thin());
    p.Box({47, 11.5}, {52, 5}, 2, c.metal, O());
    p.Box({14, 9.5}, {22, 10}, 2, c.metal, O());
    p.Box({41, 6.5}, {20, 7.5}, 2.5, c.wood, O());
    // The ribs must follow the wood they are scored into.
    for (double x : {35.0, 39.0, 43.0, 47.0}) p.Line({x, 3.5}, {x, 9.5}, 1.2, c.wood.Darker(0.35));
    p.Box({15, 9.5}, {9, 2.5}, 0.8, c.accent);
    p.Circle({71, 14.8}, 1.3, c.trim);
    TriggerGuard(p, c, 6, 4.5);
    return {{73.5, 11.5}, P{41, 4}};
}

GunFrame Bittern(Picture& p, const Paint& c) {
    Stock(p, c);
    p.Box({44, 8}, {52, 4.5}, 2, c.metal.Darker(0.1), O());
    p.Box({44, 12.6}, {52, 4.5}, 2, c.metal, O());
    p.Box({32, 5.5}, {22, 6}, 2.5, c.wood, O());
    p.Box({14, 9.5}, {20, 11}, 2, c.metal, O());
    p.Polygon({{8, 14}, {3, 19}, {5, 20.5}, {11, 15}}, c.dark, Thin());
    p.Polyline(Arc({14, 9.5}, {5, 3}, 150, 30, 6), 1.4, c.accent);
    TriggerGuard(p, c, 6, 4);
    // The muzzle's y lies midway between the two barrels: (8 + 12.6) / 2 = 10.3.
    return {{71, 10.3}, P{32, 3}};
}

GunFrame Skyburner(Picture& p, const Paint& c) {
    p.Polygon({{-6, 4}, {3, 4}, {2, -10}, {-5, -10}}, c.dark, O());
    p.Polygon({{21, 4}, {28, 4}, {27, -8}, {21, -8}}, c.dark, O());
    p.Polygon({{-38, 5}, {-30, 6}, {-30, 18}, {-38, 19}}, c.dark, O());
    // Takes 35% of the finish's metal, so painted skins tint the tube without losing its green.
    // The rear flare is already down and tucks under the tube's end, while the front one is drawn
    // over it.
    p.Box({14, 12}, {90, 15}, 3, C("#6F7A45").Mix(c.metal, 0.35), O());
    p.Polygon({{58, 5}, {66, 3}, {66, 21}, {58, 19}}, c.dark, O());
    for (double x : {-14.0, -8.0}) p.Box({x, 12}, {3, 15.5}, 1, c.accent, Thin());
    p.Box({40, 12}, {10, 15.5}, 1, c.trim, Thin());
    p.Box({6, 23}, {12, 6}, 1.5, c.dark, O());
    p.Circle({0.5, 23}, 2.4, C("#7FD3F0"), Thin());
    TriggerGuard(p, c, 4, 4);
    return {{66.5, 12}, P{24, -2}};
}

GunFrame Hailstorm(Picture& p, const Paint& c) {
    p.Circle({-8, -4}, 11, c.accent, O());
    p.Circle({-8, -4}, 4, c.accent.Darker(0.3), Thin());
    p.Polygon({{-4, 3}, {4, 3}, {2, -10}, {-5, -10}}, c.dark, O());
    // The outer barrels go behind the middle one, then the clamps tie them together, and last the
    // housing, which ends at x 26, hides the rear ends.
    for (double y : {6.0, 14.0}) p.Box({50, y}, {56, 3.4}, 1.5, c.metal.Darker(0.15), Thin());
    p.Box({50, 10}, {58, 4}, 1.5, c.metal, O());
    for (double x : {30.0, 58.0, 74.0}) p.Box({x, 10}, {4, 15}, 1.5, c.dark, O());
    p.Box({8, 10}, {36, 19}, 4, c.metal, O());
    p.Box({8, 10}, {24, 4}, 1, c.accent);
    p.Polyline({{-2, 19}, {2, 26}, {18, 26}, {22, 19}}, 3, c.dark, Cap::Round);
    // Here the second point is on the carrying handle above the housing, not below the barrel.
    return {{80, 10}, P{12, 25}};
}

GunFrame Pinecone(Picture& p, const Paint& c) {
    // Only the painted finish replaces the green body; the plain one keeps it and uses metal for
    // the fittings.
    Colour body = c.painted ? c.metal : C("#6F7A45");
    p.Circle({-4.5, 15}, 3.5, std::nullopt, Outline{C("#B8BEC8"), 1.6});
    p.Box({0, 12}, {7, 6}, 1.5, c.metal.Darker(0.1), Thin());
    p.Ellipse({0, 0}, {9, 11}, body, O());
    // Butt caps stop the lines at x 8. At y 5.5 the body is about 7.8 wide on either side, so they
    // end within its outline; round caps would stick out.
    for (double y : {-5.5, 0.0, 5.5}) p.Line({-8, y}, {8, y}, 1.2, body.Darker(0.35), Cap::Butt);
    for (double x : {-3.5, 3.5}) p.Line({x, -10}, {x, 10}, 1.2, body.Darker(0.35), Cap::Butt);
    p.Polygon({{3, 14}, {10, 12}, {11, -2}, {8.5, -2}, {8, 10}, {3, 11}}, c.metal, Thin());
    return {{9.5, 0}, {}};
}

using Design = std::function<GunFrame(Picture&, const Paint&)>;

// Built on first use and shared from then on. The keys must match the prefab names exactly, or
// `DrawGun` falls back to the class.
const std::map<std::string, Design>& Designs() {
    static const std::map<std::string, Design> designs = {
        {"Gun_Sparrow", Sparrow}, {"Gun_Wren", Wren},           {"Gun_Finch", Finch},
        {"Gun_Grouse", Grouse},   {"Gun_Bittern", Bittern},     {"Gun_Curlew", Curlew},
        {"Gun_Heron", Heron},     {"Gun_Osprey", Osprey},       {"Gun_Shrike", Shrike},
        {"Gun_Nightjar", Nightjar}, {"Gun_Harrier", Harrier},   {"Gun_Firecrest", Firecrest},
        {"Gun_Skyburner", Skyburner}, {"Gun_Hailstorm", Hailstorm}, {"Gun_Pinecone", Pinecone},
    };
    return designs;
}

Design ClassDesign(GunClass c) {
    switch (c) {
    case GunClass::handGun: return Wren;
    case GunClass::shotgun: return Grouse;
    case GunClass::gatlin: return Hailstorm;
    case GunClass::rocket: return Skyburner;
    case GunClass::grenade: return Pinecone;
    case GunClass::rifle: return Curlew;
    }
    // Reached only by a value outside the enumerators; it gets the rifle's design.
    return Curlew;
}

} // namespace

// Ids without a case, such as 6, 7, 8, 11 and 12 or an unknown number, count as rifles.
GunClass GunClassOf(int id) {
    switch (id) {
    case 1: case 2: case 3: case 9: case 10: return GunClass::handGun;
    case 4: case 5: return GunClass::shotgun;
    case 13: return GunClass::rocket;
    case 14: return GunClass::gatlin;
    case 15: return GunClass::grenade;
    default: return GunClass::rifle;
    }
}

const char* GunClassName(GunClass c) {
    switch (c) {
    case GunClass::handGun: return "handGun";
    case GunClass::rifle: return "rifle";
    case GunClass::shotgun: return "shotgun";
    case GunClass::gatlin: return "gatlin";
    case GunClass::rocket: return "rocket";
    case GunClass::grenade: return "grenade";
    }
    return "rifle";
}

// `id` matters only when the prefab has no design: an unknown name with id 4 is a shotgun and gets
// the Grouse drawing. The returned points are in the gun's own units even if the caller has put a
// transform on `p`.
GunFrame DrawGun(Picture& p, const std::string& prefab, int id, int rarity, int skin) {
    auto it = Designs().find(prefab);
    Design design = it != Designs().end() ? it->second : ClassDesign(GunClassOf(id));
    return design(p, PaintFor(rarity, skin));
}

Picture GunPicture(const std::string& prefab, int id, int rarity, int skin, GunFrame* frame) {
    Picture p = Picture::Fitted(2);
    GunFrame f = DrawGun(p, prefab, id, rarity, skin);
    // `frame` may be null when the caller wants just the picture.
    if (frame) *frame = f;
    return p;
}

Picture GunIcon(const std::string& prefab, int id, int rarity, int skin) {
    // A throwaway drawing, needed because the extent isn't known until the shapes are down.
    Picture probe = GunPicture(prefab, id, rarity, skin);
    P lo = probe.Low(), hi = probe.High(), size = hi - lo;
    // The tighter dimension wins, so proportions hold: a gun 100 by 40 gets min(3, 4.25) = 3. The
    // 320 by 200 board then keeps at least 10 units free at the sides and 15 above and below.
    double scale = std::min(300 / size.x, 170 / size.y);
    P centre = (lo + hi) * 0.5;
    Picture p = Picture::Board({-160, -100}, {160, 100});
    // The centre is measured in unscaled units, so the move has to act before the scale.
    auto fit = p.With(Xform::Scaled(scale) * Xform::Move(centre * -1));
    DrawGun(p, prefab, id, rarity, skin);
    return p;
}

} // namespace art
