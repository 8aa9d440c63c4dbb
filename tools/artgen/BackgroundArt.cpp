/*
 * Draws the backdrop of a chapter theme and supplies the colours of themes and terrain tiles.
 * BackgroundPicture looks the theme up, paints the sky, hands the board to that theme's scenery
 * function and finally darkens the foot. The scenery functions build their view from shared
 * helpers, placing most things relative to Horizon. Shapes are painted back to front, so the order
 * of the calls is the order of depth. Random variation comes from one generator seeded with the
 * theme's name, so adding or removing a draw shifts the later random shapes of that theme but
 * leaves other themes unchanged.
 */
#include "BackgroundArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "Rng.h"

namespace art {
namespace {

constexpr double Pi = 3.14159265358979323846;
// The board is centred on the origin with y pointing up, so Left and Bottom are negative.
constexpr double Left = -BackgroundWidth / 2, Right = BackgroundWidth / 2;
constexpr double Top = BackgroundHeight / 2, Bottom = -BackgroundHeight / 2;
// The reference height of the scenery, somewhat below the middle of the board. It is not a drawn
// line; each layer picks its own offset from it.
constexpr double Horizon = -200;

Colour C(const char* hex) { return Colour::Hex(hex); }
// The outline is derived from the fill, so recolouring a shape recolours its edge as well.
Outline Edge(Colour fill, double width = 4) { return {fill.Darker(0.3), width}; }

// --- Scenery helpers -----------------------------------------------------------------------

// A ground-to-sky silhouette: `tops` from left to right, closed down at `bottom`.
void Silhouette(Picture& p, std::vector<P> tops, double bottom, Colour fill) {
    // The tops run from left to right, so the outline has to go down on the right and come back
    // along the bottom to the left. Swapping these two points would make the polygon cross itself.
    tops.push_back({Right, bottom});
    tops.push_back({Left, bottom});
    p.Polygon(std::move(tops), fill, Edge(fill));
}

// Adds two sine waves with random phases. `wavelength` divides x inside the sine, so a full wave
// is 2 * Pi times as long: 160 gives about 1005 units. The weights 0.6 and 0.4 add up to 1, which
// keeps the crest within `amplitude` of `base`; callers use that to place things on the ground.
std::vector<P> HillTops(Rng& rng, double base, double amplitude, double wavelength) {
    double f1 = rng.Range(0, 2 * Pi), f2 = rng.Range(0, 2 * Pi);
    std::vector<P> tops;
    // 54 steps give 55 points, with the first exactly on the left edge and the last on the right.
    constexpr int steps = 54;
    for (int i = 0; i <= steps; ++i) {
        double x = Left + (Right - Left) * i / steps;
        tops.push_back({x, base + amplitude * (0.6 * std::sin(x / wavelength + f1) + 0.4 * std::sin(x / (wavelength * 0.47) + f2))});
    }
    return tops;
}

// `bottom` reaches the foot of the board by default, so a hill layer also fills everything beneath
// it. Scenes with water pass a higher value to end the land at the shore.
void Hills(Picture& p, Rng& rng, double base, double amplitude, double wavelength, Colour fill, double bottom = Bottom) {
    Silhouette(p, HillTops(rng, base, amplitude, wavelength), bottom, fill);
}

// Jagged peaks; snow caps (when given) cover the top third of each peak.
void Peaks(Picture& p, Rng& rng, double base, double height, int count, Colour fill, std::optional<Colour> snow = {}) {
    // One continuous ridge line: a start on the left edge, then a peak and a valley for each slot.
    // The last valley falls on the right edge.
    std::vector<P> tops = {{Left, base + rng.Range(0, height * 0.3)}};
    std::vector<std::array<P, 3>> caps;
    double step = (Right - Left) / count;
    for (int i = 0; i < count; ++i) {
        double x0 = Left + step * i;
        // The peak stays in the middle part of its slot, from 35 to 65 percent, so it is always
        // right of the previous valley and left of the next one and the ridge never folds back.
        P peak{x0 + step * rng.Range(0.35, 0.65), base + height * rng.Range(0.6, 1.0)};
        P valley{x0 + step, base + height * rng.Range(0.05, 0.3)};
        // The previous valley is this peak's left foot. It is copied before the pushes below,
        // which change the last element and may move the storage.
        P before = tops.back();
        tops.push_back(peak);
        tops.push_back(valley);
        caps.push_back({before, peak, valley});
    }
    Silhouette(p, tops, Bottom, fill);
    if (!snow) return;
    for (auto [a, peak, b] : caps) {
        // Points 32 percent of the way down each flank. With the peak at (0, 300) and the left
        // foot at (-100, 0), `l` is (-32, 204).
        P l = peak + (a - peak) * 0.32, r = peak + (b - peak) * 0.32;
        // Two points within the cap that, with the middle point, give the snow a ragged lower
        // edge. The polygon runs from the peak down the left, along that edge and back up the
        // right.
        P m1 = peak + (a - peak) * 0.2 + P{(r.x - l.x) * 0.3, -10}, m2 = peak + (b - peak) * 0.22 + P{-(r.x - l.x) * 0.25, -14};
        p.Polygon({peak, l, m1, P{(l.x + r.x) / 2, l.y - 6}, m2, r}, *snow, Edge(*snow, 3));
    }
}

// Flat-topped mesas with steep sides and pale strata, standing on `base`.
void Mesas(Picture& p, Rng& rng, double base, double height, int count, Colour fill) {
    std::vector<P> tops = {{Left, base}};
    std::vector<std::pair<P, P>> strata;
    double step = (Right - Left) / count;
    for (int i = 0; i < count; ++i) {
        // The mesa starts at most 0.2 of a slot in and is at most 0.75 wide, so it ends by 0.95 of
        // the slot and neighbours do not overlap.
        double x0 = Left + step * i, w = step * rng.Range(0.45, 0.75), start = x0 + step * rng.Range(0.05, 0.2);
        double h = base + height * rng.Range(0.55, 1.0);
        tops.push_back({start, base});
        // Each side climbs over 12 percent of the width, which leaves 76 percent for the flat top.
        tops.push_back({start + w * 0.12, h});
        tops.push_back({start + w * 0.88, h});
        tops.push_back({start + w, base});
        for (double f : {0.35, 0.6}) {
            // Keeps the line's ends on the rock. At 0.35 of the height the inset is 0.108 w while
            // the side lies at 0.042 w; at 0.6 it is 0.078 w against 0.072 w.
            double y = base + (h - base) * f, inset = w * (0.12 * (1 - f) + 0.03);
            strata.push_back({{start + inset, y}, {start + w - inset, y}});
        }
    }
    tops.push_back({Right, base});
    Silhouette(p, tops, Bottom, fill);
    // Drawn after the silhouette so that it lies on top, with flat caps so that the ends do not
    // reach past the computed inset.
    for (auto [a, b] : strata) p.Line(a, b, 6, fill.Lighter(0.18), Cap::Butt);
}

// The outline climbs the left side from the foot to the tip and comes down the right as its mirror
// image, so a change to one side needs the same change on the other. The lowest branches are the
// widest, at 0.21 h on each side.
std::vector<P> Pine(P foot, double h) {
    double w = h * 0.42;
    return {foot + P{-w * 0.08, 0}, foot + P{-w * 0.5, h * 0.12}, foot + P{-w * 0.22, h * 0.38},
            foot + P{-w * 0.4, h * 0.4}, foot + P{-w * 0.14, h * 0.66}, foot + P{-w * 0.28, h * 0.68},
            foot + P{0, h}, foot + P{w * 0.28, h * 0.68}, foot + P{w * 0.14, h * 0.66},
            foot + P{w * 0.4, h * 0.4}, foot + P{w * 0.22, h * 0.38}, foot + P{w * 0.5, h * 0.12},
            foot + P{w * 0.08, 0}};
}

void Pines(Picture& p, Rng& rng, double base, double lo, double hi, int count, Colour fill, std::optional<Colour> snow = {}) {
    double step = (Right - Left) / count;
    for (int i = 0; i < count; ++i) {
        // Half the width of the pine, 0.21 h, plus 2 for its outline; the clamp below uses it to
        // keep whole trees on the board.
        double h = rng.Range(lo, hi), half = h * 0.21 + 2;
        P foot{std::clamp(Left + step * (i + rng.Range(0.2, 0.8)), Left + half, Right - half), base + rng.Range(-12, 12)};
        p.Polygon(Pine(foot, h), fill, Edge(fill, 3));
        // A small kite from the tip down to 0.78 h. It is 0.1 h wide on each side where the tree
        // is about 0.08 h, so the snow overhangs slightly.
        if (snow) p.Polygon({foot + P{0, h}, foot + P{h * 0.1, h * 0.78}, foot + P{0, h * 0.82}, foot + P{-h * 0.1, h * 0.78}}, *snow);
    }
}

void RoundTrees(Picture& p, Rng& rng, double base, int count, Colour fill) {
    double step = (Right - Left) / count;
    for (int i = 0; i < count; ++i) {
        double x = Left + step * (i + rng.Range(0.2, 0.8)), h = rng.Range(90, 150);
        // The trunk reaches 0.6 h and the crown comes down to about 0.4 h. Drawing the trunk first
        // lets the crown hide its top.
        p.Box({x, base + h * 0.3}, {12, h * 0.6}, 3, fill.Darker(0.35), Edge(fill.Darker(0.35), 3));
        for (P c : {P{-h * 0.2, h * 0.7}, P{h * 0.2, h * 0.72}, P{0, h * 0.95}})
            p.Circle({x + c.x, base + c.y}, h * 0.3, fill, Edge(fill, 3));
    }
}

void Cloud(Picture& p, P at, double size, Colour colour) {
    std::vector<std::pair<P, double>> parts = {{{-0.9, 0.1}, 0.5}, {{-0.2, 0.45}, 0.7}, {{0.6, 0.25}, 0.55}, {{1.2, 0}, 0.4}};
    // All the darker, slightly larger circles come before any light one. Done puff by puff, the
    // rims would show as lines across the middle of the cloud.
    for (auto [c, r] : parts) p.Circle(at + c * size, (r + 0.06) * size, colour.Darker(0.12));
    for (auto [c, r] : parts) p.Circle(at + c * size, r * size, colour);
    // Fills the gaps between the puffs and gives the cloud a flat underside.
    p.Box(at + P{0.15 * size, -0.15 * size}, {2.4 * size, 0.5 * size}, 0.25 * size, colour);
}

void Clouds(Picture& p, Rng& rng, int count, double lo, double hi, Colour colour) {
    for (int i = 0; i < count; ++i) {
        // Each cloud gets its own share of the height, so they spread out instead of bunching up.
        // With 4 clouds from 150 to 850, the second lies between 325 and 500.
        double y = lo + (hi - lo) * (i + rng.Range(0, 1)) / count;
        Cloud(p, {rng.Range(Left + 120, Right - 160), y}, rng.Range(50, 80), colour);
    }
}

void Stars(Picture& p, Rng& rng, int count, double lo, Colour colour) {
    for (int i = 0; i < count; ++i) p.Circle({rng.Range(Left, Right), rng.Range(lo, Top - 20)}, rng.Range(2, 4.5), colour);
}

void Sun(Picture& p, P at, double r, Colour colour) {
    // The glow is two see-through discs under the solid one. They overlap near the sun, so the
    // glow is stronger there than at its rim.
    p.Circle(at, r * 1.5, colour.WithAlpha(0x40));
    p.Circle(at, r * 1.22, colour.WithAlpha(0x60));
    p.Circle(at, r, colour);
}

void Moon(Picture& p, P at, double r, Colour sky) {
    p.Circle(at, r * 1.4, C("#FFF6D030"));
    p.Circle(at, r, C("#F6F0D8"));
    // A disc in the sky's colour, shifted up and to the right, covers part of the moon and leaves
    // a crescent. This only works while `sky` is close to the colour behind it, so the moon
    // belongs after the stars and before any scenery.
    p.Circle(at + P{r * 0.35, r * 0.2}, r * 0.85, sky);
}

// A house with a raised front: the middle 70 percent of the width stands 20 to 50 units above the
// roof line `h`. The height above `base` is therefore more than the caller passes in.
void Building(Picture& p, double x, double base, double w, double h, Colour fill, Colour window, Rng& rng) {
    double sign = h + rng.Range(20, 50);
    p.Polygon({{x, base}, {x + w, base}, {x + w, base + h}, {x + w * 0.85, base + h}, {x + w * 0.85, base + sign},
               {x + w * 0.15, base + sign}, {x + w * 0.15, base + h}, {x, base + h}},
              fill, Edge(fill, 3));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            // Decided separately for each window; a dark one is drawn in a shade of the wall, not
            // left out.
            bool lit = rng.Next() < 0.5;
            p.Box({x + w * (0.3 + 0.4 * c), base + h * (0.35 + 0.35 * r)}, {w * 0.16, h * 0.16}, 2,
                  lit ? window : fill.Darker(0.35));
        }
}

void Towers(Picture& p, Rng& rng, double base, int count, double lo, double hi, Colour fill, Colour window, bool spires) {
    double step = (Right - Left) / count;
    for (int i = 0; i < count; ++i) {
        // x is the left edge, chosen so that the tower is centred in its slot whatever its width.
        double w = rng.Range(70, 110), x = Left + step * (i + 0.5) - w / 2, h = rng.Range(lo, hi);
        p.Box({x + w / 2, base + h / 2}, {w, h}, 0, fill, Edge(fill, 3));
        if (spires) {
            // The roof overhangs the tower by 10 units on each side and is 1.2 times as high as
            // the tower is wide.
            p.Polygon({{x - 10, base + h}, {x + w + 10, base + h}, {x + w / 2, base + h + w * 1.2}}, fill.Darker(0.2),
                      Edge(fill.Darker(0.2), 3));
        } else {
            for (int k = 0; k < 3; ++k)
                p.Box({x + w * (0.17 + 0.33 * k), base + h + 14}, {w * 0.2, 28}, 0, fill, Edge(fill, 3));
        }
        for (double f : {0.45, 0.7}) p.Box({x + w / 2, base + h * f}, {14, 26}, 7, window);
    }
}

// `h` is the height of the wall proper; the battlements add another 32 on top. Both loops test the
// far end of the next piece, so no block or course runs over the right edge.
void Wall(Picture& p, double base, double h, Colour fill) {
    p.Box({0, base + h / 2}, {Right - Left, h}, 0, fill, Edge(fill, 3));
    for (double x = Left + 20; x + 36 < Right; x += 70) p.Box({x + 17, base + h + 16}, {34, 32}, 0, fill, Edge(fill, 3));
    for (double x = Left + 40; x + 52 < Right; x += 90)
        for (double y = base + 25; y < base + h - 10; y += 45) p.Line({x, y}, {x + 50, y}, 3, fill.Darker(0.2), Cap::Butt);
}

// A flat band with short lighter streaks kept 10 units inside it, so `top` must be more than 20
// above `bottom`.
void Water(Picture& p, Rng& rng, double top, double bottom, Colour water) {
    p.Box({0, (top + bottom) / 2}, {Right - Left, top - bottom}, 0, water);
    for (int i = 0; i < 14; ++i) {
        double y = rng.Range(bottom + 10, top - 10), x = rng.Range(Left, Right - 120);
        p.Line({x, y}, {x + rng.Range(50, 140), y}, 5, water.Lighter(0.35), Cap::Round);
    }
}

// The arms are drawn before the trunk, which then covers their inner ends so that no outline shows
// across the joint.
void Cactus(Picture& p, P foot, double h, Colour fill) {
    Outline o = Edge(fill, 3);
    p.Box(foot + P{-h * 0.22, h * 0.55}, {h * 0.12, h * 0.32}, h * 0.06, fill, o);
    p.Box(foot + P{-h * 0.15, h * 0.42}, {h * 0.16, h * 0.1}, h * 0.05, fill, o);
    p.Box(foot + P{h * 0.22, h * 0.62}, {h * 0.12, h * 0.3}, h * 0.06, fill, o);
    p.Box(foot + P{h * 0.15, h * 0.5}, {h * 0.16, h * 0.1}, h * 0.05, fill, o);
    p.Box(foot + P{0, h * 0.5}, {h * 0.2, h}, h * 0.1, fill, o);
}

// Both branches start at points on or close to the bent trunk, and the lines get thinner from
// trunk to twig: 12, 7 and 6 wide.
void DeadTree(Picture& p, P foot, double h, Colour fill) {
    p.Polyline({foot, foot + P{4, h * 0.5}, foot + P{-6, h}}, 12, fill);
    p.Polyline({foot + P{3, h * 0.45}, foot + P{h * 0.3, h * 0.7}, foot + P{h * 0.36, h * 0.82}}, 7, fill);
    p.Polyline({foot + P{-2, h * 0.7}, foot + P{-h * 0.28, h * 0.86}}, 6, fill);
}

// The corner radius is half the height, so the band has fully rounded ends. Callers pass a
// see-through colour, and only what was drawn before is veiled.
void Fog(Picture& p, double y, double h, Colour colour) { p.Box({0, y}, {Right - Left, h}, h / 2, colour); }

// --- Themes -------------------------------------------------------------------------------

using Scenery = std::function<void(Picture&, const ThemePalette&, Rng&)>;

// Sun and clouds come first so that the hills cover whatever hangs low. The three hill layers step
// downwards, which leaves a strip of each one visible behind the next.
void Prairie(Picture& p, const ThemePalette& c, Rng& r) {
    Sun(p, {-300, 720}, 80, c.accent);
    Clouds(p, r, 4, 150, 850, C("#FFFFFF"));
    Hills(p, r, Horizon + 80, 50, 160, c.far);
    Hills(p, r, Horizon - 30, 60, 120, c.mid);
    // A windmill on the middle hills.
    Colour w = c.mid.Darker(0.45);
    p.Polygon({{-330, Horizon - 20}, {-290, Horizon - 20}, {-302, Horizon + 170}, {-318, Horizon + 170}}, w, Edge(w, 3));
    for (int i = 0; i < 4; ++i) {
        // Four blades a quarter turn apart, at 20, 110, 200 and 290 degrees, so the cross stands
        // slightly tilted. The hub is drawn afterwards to cover their inner ends.
        double a = (20 + 90 * i) * Pi / 180;
        P hub{-310, Horizon + 175}, tip = hub + P{std::cos(a), std::sin(a)} * 70;
        p.Line(hub, tip, 8, w);
    }
    p.Circle({-310, Horizon + 175}, 10, w);
    Hills(p, r, Horizon - 170, 40, 200, c.near);
}

void Canyon(Picture& p, const ThemePalette& c, Rng& r) {
    Sun(p, {-300, 480}, 70, c.accent);
    Mesas(p, r, Horizon + 20, 420, 3, c.far);
    Mesas(p, r, Horizon - 90, 300, 4, c.mid);
    Hills(p, r, Horizon - 240, 50, 110, c.near);
}

void Riverbank(Picture& p, const ThemePalette& c, Rng& r) {
    Sun(p, {-340, 660}, 70, c.accent);
    Clouds(p, r, 3, 250, 850, C("#FFFFFF"));
    Hills(p, r, Horizon + 70, 60, 150, c.far);
    RoundTrees(p, r, Horizon - 10, 8, c.mid);
    // The near bank stops at exactly the height where the water starts. The two calls share
    // Horizon - 200 and must be moved together.
    Hills(p, r, Horizon - 60, 14, 90, c.mid.Darker(0.1), Horizon - 200);
    Water(p, r, Horizon - 200, Horizon - 330, C("#4AA0D8"));
    // The crest reaches Horizon - 340 at most and the water ends at Horizon - 330. The strip in
    // between shows the far hills, which run down to the foot of the board.
    Hills(p, r, Horizon - 360, 20, 140, c.near);
}

void Pinewood(Picture& p, const ThemePalette& c, Rng& r) {
    Clouds(p, r, 3, 400, 900, C("#F4FBFF"));
    Peaks(p, r, Horizon + 40, 420, 4, c.far);
    Pines(p, r, Horizon + 20, 140, 220, 14, c.mid);
    // These hills end at Horizon - 300, which stays hidden: the near hills begin no lower than
    // Horizon - 205.
    Hills(p, r, Horizon - 20, 20, 120, c.mid, Horizon - 300);
    Pines(p, r, Horizon - 150, 220, 330, 8, c.near);
    Hills(p, r, Horizon - 180, 25, 140, c.near);
}

void Mesa(Picture& p, const ThemePalette& c, Rng& r) {
    Sun(p, {280, 560}, 110, c.accent);
    Mesas(p, r, Horizon + 10, 330, 3, c.far);
    Mesas(p, r, Horizon - 110, 230, 2, c.mid);
    Hills(p, r, Horizon - 230, 30, 180, c.near);
    // The near hills vary by 30 around Horizon - 230, so their lowest possible crest is Horizon -
    // 260. Planting the cacti at that height keeps their feet on the ground wherever they stand.
    for (double x : {-420.0, -60.0, 350.0}) Cactus(p, {x, Horizon - 260}, r.Range(130, 190), C("#5A8A3A"));
}

void SnowPass(Picture& p, const ThemePalette& c, Rng& r) {
    Peaks(p, r, Horizon + 60, 640, 3, c.far, C("#FFFFFF"));
    Peaks(p, r, Horizon - 40, 380, 5, c.mid, C("#F4F8FF"));
    // Drawn before the near hills, which then cover the feet of the pines where the ground rises.
    Pines(p, r, Horizon - 170, 170, 260, 9, c.near.Darker(0.35), C("#FFFFFF"));
    Hills(p, r, Horizon - 200, 30, 160, c.near);
    // The dots come last here, unlike in the night scenes, so they lie in front of the mountains
    // and trees as well as the sky.
    Stars(p, r, 60, Horizon - 100, C("#FFFFFFB0"));
}

void SilverMine(Picture& p, const ThemePalette& c, Rng& r) {
    Peaks(p, r, Horizon + 80, 520, 3, c.far);
    Hills(p, r, Horizon + 40, 120, 260, c.mid);
    // The mine's mouth in the middle hill: a dark arch with a timber frame.
    Colour timber = C("#7A5232");
    // The arc runs from the right side at x = 205 over the top to the left at x = 35, which is 120
    // plus and minus the radius 85. The left foot must therefore be added before the right one, or
    // the outline would cross itself.
    std::vector<P> arch = Arc({120, Horizon + 40}, {85, 110}, 0, 180, 13);
    arch.push_back({35, Horizon - 40});
    arch.push_back({205, Horizon - 40});
    p.Polygon(arch, C("#16121C"), Edge(timber, 6));
    // Posts and beam go over the edges of the arch, and the sign board goes above the beam.
    p.Box({42, Horizon + 30}, {16, 150}, 2, timber, Edge(timber, 3));
    p.Box({198, Horizon + 30}, {16, 150}, 2, timber, Edge(timber, 3));
    p.Box({120, Horizon + 110}, {190, 18}, 2, timber, Edge(timber, 3));
    p.Box({120, Horizon + 150}, {120, 34}, 4, C("#C8C8D0"), Edge(C("#C8C8D0"), 3));
    Hills(p, r, Horizon - 110, 20, 200, c.near);
    // The near hills do not dip below Horizon - 130, so the rail and its sleepers lie on solid
    // ground across the whole board.
    p.Line({Left, Horizon - 150}, {Right, Horizon - 150}, 6, C("#3A3440"), Cap::Butt);
    for (double x = Left + 10; x < Right; x += 60) p.Box({x, Horizon - 160}, {14, 22}, 0, timber);
}

void Railyard(Picture& p, const ThemePalette& c, Rng& r) {
    Sun(p, {-260, 420}, 90, c.accent);
    Hills(p, r, Horizon + 40, 40, 180, c.far);
    Colour m = c.mid;
    // A water tower and a train of cars.
    p.Box({-340, Horizon + 150}, {130, 120}, 14, m, Edge(m));
    p.Polygon({{-415, Horizon + 210}, {-265, Horizon + 210}, {-340, Horizon + 270}}, m.Darker(0.2), Edge(m));
    for (double x : {-390.0, -290.0}) p.Line({x, Horizon + 90}, {x, Horizon - 60}, 10, m.Darker(0.2));
    for (int i = 0; i < 4; ++i) {
        // Cars are 170 long and placed every 190, which leaves gaps of 20. The first one is
        // darker, and the box added after the loop stands on it.
        double x = -150 + 190 * i;
        p.Box({x, Horizon + 10}, {170, 100}, 8, i == 0 ? m.Darker(0.2) : m, Edge(m));
        for (double wx : {-50.0, 50.0}) p.Circle({x + wx, Horizon - 45}, 18, m.Darker(0.4), Edge(m, 3));
    }
    p.Box({-150 + 40, Horizon + 90}, {40, 70}, 4, m.Darker(0.2), Edge(m));
    // Telegraph poles and their wires.
    std::vector<double> poles = {Left + 60, -200, 220, Right - 60};
    for (double x : poles) {
        p.Line({x, Horizon - 200}, {x, Horizon + 440}, 10, c.near.Darker(0.3));
        p.Line({x - 40, Horizon + 410}, {x + 40, Horizon + 410}, 8, c.near.Darker(0.3));
    }
    // Each wire joins neighbouring poles at the height of their crossbars and sags by 40 in the
    // middle. Testing i + 1 avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < poles.size(); ++i)
        p.Polyline({{poles[i], Horizon + 410}, {(poles[i] + poles[i + 1]) / 2, Horizon + 370}, {poles[i + 1], Horizon + 410}},
                   3, c.near.Darker(0.4));
    // Drawn last so that the ground hides the feet of the poles, which go down to Horizon - 200.
    Hills(p, r, Horizon - 110, 10, 200, c.near);
}

void GhostTown(Picture& p, const ThemePalette& c, Rng& r) {
    Stars(p, r, 70, Horizon + 200, C("#FFF8E0C0"));
    Moon(p, {300, 640}, 80, c.skyTop.Mix(c.skyHorizon, 0.25));
    Hills(p, r, Horizon + 30, 40, 200, c.far);
    double x = Left + 20;
    // Fills the street from left to right with houses of random width. The last one is cut to the
    // space left, and the loop ends once 80 units or fewer remain, so no house is narrower than
    // 80.
    while (x < Right - 80) {
        double w = std::min(r.Range(130, 190), Right - x);
        Building(p, x, Horizon - 80, w, r.Range(150, 230), c.mid, c.accent, r);
        x += w + r.Range(15, 40);
    }
    Hills(p, r, Horizon - 120, 15, 200, c.near);
}

void Marsh(Picture& p, const ThemePalette& c, Rng& r) {
    Hills(p, r, Horizon + 40, 30, 120, c.far);
    RoundTrees(p, r, Horizon + 10, 6, c.far.Darker(0.15));
    // Veils the far hills and trees only; the water and dead trees come later and stay clear. The
    // second bank of fog, at the end, lies over everything.
    Fog(p, Horizon + 60, 90, C("#FFFFFF50"));
    Water(p, r, Horizon - 40, Horizon - 260, C("#6A8A7A"));
    // The trees are rooted at Horizon - 120, inside the water band, so they stand in the marsh and
    // not on its shore.
    for (double tx : {-380.0, 120.0, 420.0}) DeadTree(p, {tx, Horizon - 120}, r.Range(200, 280), c.mid);
    Hills(p, r, Horizon - 260, 20, 120, c.near);
    for (int i = 0; i < 26; ++i) {
        double rx = r.Range(Left, Right), h = r.Range(60, 130);
        p.Line({rx, Horizon - 270}, {rx + r.Range(-12, 12), Horizon - 270 + h}, 5, c.near.Darker(0.3));
    }
    Fog(p, Horizon - 180, 60, C("#FFFFFF40"));
}

void Badlands(Picture& p, const ThemePalette& c, Rng& r) {
    Sun(p, {-280, 560}, 80, c.accent);
    Mesas(p, r, Horizon + 10, 260, 4, c.far);
    // Hoodoos: thin spires with a cap stone.
    for (int i = 0; i < 5; ++i) {
        // Spires stand 250 apart, shift by at most 40 and reach at most 60 to each side, so two
        // neighbours keep at least 50 between their feet.
        double x = Left + 120 + 250 * i + r.Range(-40, 40), h = r.Range(180, 320), w = r.Range(40, 60);
        p.Polygon({{x - w, Horizon - 120}, {x + w, Horizon - 120}, {x + w * 0.45, Horizon - 120 + h}, {x - w * 0.45, Horizon - 120 + h}},
                  c.mid, Edge(c.mid));
        p.Ellipse({x, Horizon - 120 + h + 12}, {w * 0.85, 20}, c.mid.Darker(0.15), Edge(c.mid));
    }
    Hills(p, r, Horizon - 160, 30, 150, c.near);
    for (int i = 0; i < 8; ++i) {
        // The near hills do not dip below Horizon - 190, so cracks that start at Horizon - 220 or
        // lower always lie on the ground.
        double x = r.Range(Left + 40, Right - 80), y = r.Range(Horizon - 500, Horizon - 220);
        p.Polyline({{x, y}, {x + 30, y - 12}, {x + 55, y + 4}, {x + 80, y - 8}}, 3, c.near.Darker(0.25));
    }
}

void Harbor(Picture& p, const ThemePalette& c, Rng& r) {
    Sun(p, {-200, 380}, 90, c.accent);
    Clouds(p, r, 3, 450, 900, C("#FFF4F0"));
    Hills(p, r, Horizon + 20, 40, 240, c.far, Horizon - 60);
    // The far hills crest no lower than Horizon - 20, exactly where the water begins, so no sky
    // shows between land and sea.
    Water(p, r, Horizon - 20, Bottom, C("#3A7AB8"));
    // A lighthouse on the far spit and a ship at anchor.
    p.Polygon({{-470, Horizon + 30}, {-410, Horizon + 30}, {-425, Horizon + 250}, {-455, Horizon + 250}}, C("#F4F0E8"), Edge(c.mid));
    // The stripes narrow with the tower. At 80 the stripe is 48 wide and the tower about 53; at
    // 160 it is 40 against about 42. Changing the taper means changing this formula.
    for (double y : {80.0, 160.0}) p.Box({-440, Horizon + y}, {56 - y * 0.1, 24}, 0, C("#D8322C"));
    p.Box({-440, Horizon + 265}, {40, 30}, 4, c.accent, Edge(c.mid));
    p.Polygon({{-462, Horizon + 280}, {-418, Horizon + 280}, {-440, Horizon + 310}}, C("#D8322C"), Edge(c.mid));
    Colour hull = c.mid;
    // The hull is wider at deck height than at the waterline, and the masts start on the deck at
    // Horizon + 40.
    p.Polygon({{60, Horizon - 40}, {420, Horizon - 40}, {470, Horizon + 40}, {20, Horizon + 40}}, hull, Edge(hull));
    for (double mx : {150.0, 300.0}) {
        p.Line({mx, Horizon + 40}, {mx, Horizon + 420}, 8, hull.Darker(0.2));
        p.Polygon({{mx + 8, Horizon + 380}, {mx + 8, Horizon + 90}, {mx + 120, Horizon + 100}}, C("#F6F2E6"), Edge(hull, 3));
    }
    p.Polyline({{150, Horizon + 420}, {300, Horizon + 420}, {470, Horizon + 40}}, 3, hull.Darker(0.3));
    for (int i = 0; i < 4; ++i) {
        double gx = r.Range(-300, 400), gy = r.Range(300, 700);
        p.Polyline({{gx - 18, gy + 8}, {gx, gy}, {gx + 18, gy + 8}}, 4, c.mid.Darker(0.3));
    }
    // The pier in front.
    p.Box({-240, Horizon - 250}, {740, 26}, 0, C("#7A5232"), Edge(C("#7A5232"), 3));
    // The posts reach up to the middle of the deck and are drawn after it, so they appear in front
    // of it.
    for (double x = -600; x <= 100; x += 90) p.Box({x, Horizon - 330}, {22, 160}, 0, C("#5A3A22"), Edge(C("#5A3A22"), 3));
}

void Foundry(Picture& p, const ThemePalette& c, Rng& r) {
    Hills(p, r, Horizon + 20, 30, 220, c.far);
    // Collects the chimney tops so that the smoke can be drawn once all the buildings stand; the
    // puffs drift to the right, over the next building.
    std::vector<P> smoke;
    for (int i = 0; i < 5; ++i) {
        double x = Left + 20 + 244 * i, w = r.Range(170, 210), h = r.Range(180, 280);
        double chimney = r.Range(300, 460);
        // At 300 or more, a chimney is taller than any wall here, which is at most 280. It is
        // drawn before the building, which hides its lower part.
        p.Box({x + w * 0.75, Horizon + chimney / 2}, {34, chimney}, 0, c.mid.Darker(0.15), Edge(c.mid));
        p.Box({x + w * 0.75, Horizon + chimney - 10}, {42, 14}, 0, C("#A83A2A"), Edge(c.mid, 3));
        smoke.push_back({x + w * 0.75, Horizon + chimney + 40});
        // A saw-tooth roof.
        std::vector<P> roof = {{x, Horizon - 60}, {x + w, Horizon - 60}, {x + w, Horizon + h}};
        // Walks from the right corner back to the left, adding a tooth's tip and then the dip
        // beside it. For w = 180 the tips fall at 150, 90 and 30 and the dips at 120, 60 and 0,
        // where the outline meets the left wall.
        for (int k = 3; k > 0; --k) {
            roof.push_back({x + w * (k - 0.5) / 3, Horizon + h + 50});
            roof.push_back({x + w * (k - 1) / 3, Horizon + h});
        }
        p.Polygon(roof, c.mid, Edge(c.mid));
        for (int k = 0; k < 3; ++k) p.Box({x + w * (0.2 + 0.3 * k), Horizon + h * 0.45}, {w * 0.16, 40}, 3, c.accent);
    }
    for (P s : smoke)
        for (int k = 0; k < 3; ++k) p.Circle(s + P{30.0 * k, 60.0 * k}, 40 + 14.0 * k, C("#7A6A6AB0"));
    Hills(p, r, Horizon - 130, 10, 200, c.near);
}

void Glacier(Picture& p, const ThemePalette& c, Rng& r) {
    Peaks(p, r, Horizon + 40, 560, 4, c.far, C("#FFFFFF"));
    // Ice peaks with a lit face and a shaded face.
    for (int i = 0; i < 4; ++i) {
        double x = Left + 170 + 300 * i + r.Range(-40, 40), h = r.Range(260, 420), w = r.Range(140, 200);
        P top{x + r.Range(-30, 30), Horizon - 80 + h};
        p.Polygon({{x - w, Horizon - 80}, top, {x + w, Horizon - 80}}, c.mid, Edge(c.mid.Darker(0.2)));
        // The two faces are painted over the finished peak and have no outline of their own, so
        // only the peak's edge is drawn dark.
        p.Polygon({top, {x + w, Horizon - 80}, {x + w * 0.2, Horizon - 80}}, c.mid.Darker(0.15));
        p.Polygon({top, {x - w * 0.5, Horizon - 80 + h * 0.3}, {x - w * 0.2, Horizon - 80 + h * 0.55}}, c.mid.Lighter(0.5));
    }
    // The water begins at Horizon - 80, the foot of the ice peaks; the two heights belong
    // together.
    Water(p, r, Horizon - 80, Horizon - 260, C("#5AA8D8"));
    for (double x : {-380.0, 260.0})
        p.Polygon({{x - 80, Horizon - 180}, {x - 40, Horizon - 120}, {x + 20, Horizon - 110}, {x + 90, Horizon - 180}},
                  C("#F0FAFF"), Edge(C("#A8D8F0"), 3));
    Hills(p, r, Horizon - 280, 20, 160, c.near);
}

void Volcano(Picture& p, const ThemePalette& c, Rng& r) {
    Hills(p, r, Horizon + 20, 40, 180, c.far);
    // The cone, its glowing crater, a lava stream and the ash above it.
    P crater{60, Horizon + 520};
    // The cone's rim is taken from `crater`, as are the lava and the ash, so moving the crater
    // moves them too while the foot stays at Horizon - 80.
    p.Polygon({{-540, Horizon - 80}, {crater.x - 70, crater.y}, {crater.x + 70, crater.y}, {620, Horizon - 80}}, c.mid, Edge(c.mid));
    p.Polygon({{crater.x - 70, crater.y}, {crater.x - 20, crater.y - 30}, {crater.x + 30, crater.y - 20}, {crater.x + 70, crater.y}},
              c.accent, Edge(c.accent.Darker(0.3), 3));
    // The stream ends 600 below the crater, at Horizon - 80, the foot of the cone. The same points
    // are drawn again with a narrow bright line as the hot core, so both lists must be changed
    // together.
    p.Polyline({crater + P{-10, -20}, crater + P{-40, -140}, crater + P{10, -280}, crater + P{-60, -460}, crater + P{-20, -600}},
               22, c.accent);
    p.Polyline({crater + P{-10, -20}, crater + P{-40, -140}, crater + P{10, -280}, crater + P{-60, -460}, crater + P{-20, -600}},
               8, C("#FFD23C"));
    for (int k = 0; k < 5; ++k)
        p.Circle(crater + P{r.Range(-80, 80), 120.0 + 90 * k}, 60 + 18.0 * k, C("#3A2A30C0"));
    for (int i = 0; i < 30; ++i) p.Circle({r.Range(Left, Right), r.Range(Horizon, Top - 100)}, r.Range(2, 5), C("#FFB040"));
    Hills(p, r, Horizon - 140, 25, 140, c.near);
}

void Fortress(Picture& p, const ThemePalette& c, Rng& r) {
    Clouds(p, r, 3, 450, 900, C("#FFFFFF"));
    Hills(p, r, Horizon + 60, 50, 200, c.far);
    // The towers start at Horizon - 20 and the wall covers Horizon - 60 to Horizon + 160, so
    // drawing the wall second hides their feet.
    Towers(p, r, Horizon - 20, 4, 380, 460, c.mid, c.accent.Darker(0.5), false);
    Wall(p, Horizon - 60, 220, c.mid.Darker(0.08));
    for (double fx : {-400.0, 100.0, 420.0}) {
        p.Line({fx, Horizon + 190}, {fx, Horizon + 330}, 6, c.mid.Darker(0.4));
        p.Polygon({{fx + 3, Horizon + 330}, {fx + 70, Horizon + 308}, {fx + 3, Horizon + 286}}, c.accent, Edge(c.accent, 3));
    }
    Hills(p, r, Horizon - 140, 15, 180, c.near);
}

void Citadel(Picture& p, const ThemePalette& c, Rng& r) {
    Stars(p, r, 40, 500, C("#FFFFFFA0"));
    Moon(p, {-320, 700}, 60, c.skyTop.Mix(c.skyHorizon, 0.2));
    Hills(p, r, Horizon + 120, 90, 260, c.far);
    // The tower bases at Horizon + 60 lie above the next hill layer, whose crest reaches only
    // Horizon + 10, so the towers stand on the far hills.
    Towers(p, r, Horizon + 60, 6, 320, 620, c.mid, c.accent, true);
    Hills(p, r, Horizon - 20, 30, 200, c.mid.Darker(0.1));
    Hills(p, r, Horizon - 170, 20, 160, c.near);
}

void Sunset(Picture& p, const ThemePalette& c, Rng& r) {
    P sun{0, Horizon + 60};
    p.Circle(sun, 330, c.accent.WithAlpha(0x38));
    p.Circle(sun, 260, c.accent);
    // Bars in nearly the horizon's colour are laid across the disc, so the sun looks sliced by
    // haze. They get thicker upwards, from 10 to 19, and at 700 they are wider than the disc's
    // 520.
    for (int i = 0; i < 4; ++i) p.Box({0, Horizon + 80 + 40.0 * i}, {700, 10 + 3.0 * i}, 0, c.skyHorizon.Mix(c.accent, 0.3));
    Hills(p, r, Horizon + 10, 50, 260, c.far);
    Hills(p, r, Horizon - 120, 60, 200, c.mid);
    Hills(p, r, Horizon - 260, 40, 240, c.near);
    for (double x : {-430.0, -120.0, 330.0}) Cactus(p, {x, Horizon - 250}, r.Range(170, 240), c.near.Darker(0.35));
}

struct Theme {
    ThemePalette palette;
    Scenery scenery;
};

// Built on the first call and kept, so references into it stay valid. The helper `t` fills the
// palette by position, which means its colours must stay in the order sky top, sky horizon, far,
// mid, near, accent.
const std::map<std::string, Theme>& Themes() {
    auto t = [](const char* top, const char* horizon, const char* far, const char* mid, const char* near, const char* accent,
                Scenery s) { return Theme{{C(top), C(horizon), C(far), C(mid), C(near), C(accent)}, std::move(s)}; };
    static const std::map<std::string, Theme> themes = {
        {"Prairie", t("#5EB8F0", "#D8F0F8", "#A8D098", "#74B55E", "#4E9A45", "#FFE680", Prairie)},
        {"Canyon", t("#F5A25A", "#FBE3B0", "#E0A070", "#C8703E", "#9A4A2E", "#FFF0B0", Canyon)},
        {"Riverbank", t("#6EC3F0", "#E4F6F8", "#9CC89A", "#5A9A4A", "#6A8A3A", "#FFF0A0", Riverbank)},
        {"Pinewood", t("#7FC8D8", "#E8F4E0", "#A8C4C4", "#5A8A6A", "#2F5A40", "#FFF0B0", Pinewood)},
        {"Mesa", t("#F7B55A", "#FFF0C8", "#E8A070", "#C8703E", "#D8A060", "#FFF4C0", Mesa)},
        {"SnowPass", t("#A8D0F0", "#F0F8FF", "#9AB0CC", "#7890B0", "#E8F0F8", "#FFFFFF", SnowPass)},
        {"SilverMine", t("#6A6A9A", "#D8C8D8", "#9A98AE", "#7A7A8A", "#5A5A66", "#FFE6A0", SilverMine)},
        {"Railyard", t("#F0A070", "#F8E0C0", "#D8B098", "#7A6660", "#6A5A50", "#FFE0A0", Railyard)},
        {"GhostTown", t("#2A2450", "#7A5A8A", "#5A4A6A", "#3A2E40", "#4A3A40", "#FFD27A", GhostTown)},
        {"Marsh", t("#9AB8A0", "#E0E8D0", "#A8BCA0", "#4A5A48", "#5A7A50", "#F0F0D0", Marsh)},
        {"Badlands", t("#E8B070", "#F8E8C8", "#E0A878", "#B86438", "#D09050", "#FFF0C0", Badlands)},
        {"Harbor", t("#78B8E8", "#F8D8C8", "#90A8C0", "#4A5A70", "#5A6A80", "#FFE890", Harbor)},
        {"Foundry", t("#C04A2A", "#F8A060", "#A86A5A", "#4A3A3A", "#3A3030", "#FFB040", Foundry)},
        {"Glacier", t("#9AD8F0", "#F0FCFF", "#B8D0E8", "#B8E0F0", "#E8F6FC", "#FFFFFF", Glacier)},
        {"Volcano", t("#3A1A2A", "#C0402A", "#5A2A2A", "#3A2A2A", "#2A2024", "#FF6A1E", Volcano)},
        {"Fortress", t("#8AA8C8", "#E0E8F0", "#A8B8A0", "#8A8A9A", "#6A7A5A", "#D8322C", Fortress)},
        {"Citadel", t("#4A4A8A", "#E8A8A8", "#7A6A8A", "#4A4060", "#3A3048", "#FFD27A", Citadel)},
        {"Sunset", t("#F05A3A", "#FFD070", "#D8784A", "#A84A34", "#6A2A2A", "#FFE070", Sunset)},
    };
    return themes;
}

// An unknown name is not an error: it gets the Prairie theme. That makes the Prairie entry
// mandatory, since at() throws without it.
const Theme& ThemeFor(const std::string& theme) {
    auto it = Themes().find(theme);
    return it != Themes().end() ? it->second : Themes().at("Prairie");
}

} // namespace

ThemePalette ThemeColours(const std::string& theme) { return ThemeFor(theme).palette; }

// Independent of the theme, so a chapter can combine any tile with any backdrop. An unknown tile
// gets the brown palette at the end.
TilePalette TileColours(const std::string& tile) {
    static const std::map<std::string, TilePalette> tiles = {
        {"Grass", {C("#8A5A3A"), C("#6E4530"), C("#5DBB4A"), C("#2E6A2A")}},
        {"Rock", {C("#A8684A"), C("#8A5038"), C("#C88A60"), C("#5A2E20")}},
        {"Mud", {C("#7A5A40"), C("#5E4430"), C("#5A8A3A"), C("#33401E")}},
        {"Wood", {C("#A8743E"), C("#7E5430"), C("#C8904E"), C("#4A2E1A")}},
        {"Sand", {C("#E0B070"), C("#C89458"), C("#F2CF8A"), C("#8A6030")}},
        {"Ice", {C("#A8D8F0"), C("#88C0E0"), C("#F2FAFF"), C("#4A88B0")}},
        {"Stone", {C("#8A8A96"), C("#6E6E7A"), C("#B0B0BA"), C("#3A3A44")}},
        {"Metal", {C("#6A7A8A"), C("#54626E"), C("#A8B4C0"), C("#2A323A")}},
        {"Basalt", {C("#3A3036"), C("#2A2228"), C("#FF6A1E"), C("#1A1216")}},
        {"Brick", {C("#A8483A"), C("#86382E"), C("#C8C0B0"), C("#4A1E18")}},
    };
    auto it = tiles.find(tile);
    return it != tiles.end() ? it->second : TilePalette{C("#8A6A4A"), C("#6E5238"), C("#A8885A"), C("#3A2A1A")};
}

Picture BackgroundPicture(const std::string& theme) {
    const Theme& t = ThemeFor(theme);
    Picture p = Picture::Board({-BackgroundWidth / 2, -BackgroundHeight / 2}, {BackgroundWidth / 2, BackgroundHeight / 2});
    // The sky in bands, denser towards the horizon where the colour turns fastest.
    constexpr int bands = 16;
    // The sky is painted 300 units below Horizon so that dips between the hills do not show bare
    // board.
    double skyBottom = Horizon - 300;
    for (int i = 0; i < bands; ++i) {
        double f0 = static_cast<double>(i) / bands, f1 = static_cast<double>(i + 1) / bands;
        // The exponent 0.8 makes the upper bands taller: the first takes about 10.9 percent of the
        // sky's height and the last about 5.0 percent.
        double y0 = Top - (Top - skyBottom) * std::pow(f0, 0.8), y1 = Top - (Top - skyBottom) * std::pow(f1, 0.8);
        // The colour is taken at the middle of the band. The exponent 1.2 holds the top colour a
        // little longer, so the first band is mixed by only about 1.6 percent.
        Colour c = t.palette.skyTop.Mix(t.palette.skyHorizon, std::pow((f0 + f1) / 2, 1.2));
        // Each band starts 12 units inside the one above it, so no gap can show at the join. The
        // first has nothing above it and starts at the edge of the board.
        double top = i == 0 ? Top : y0 + 12;
        p.Box({0, (top + y1) / 2}, {BackgroundWidth, top - y1}, 0, c);
    }
    // Seeded with the name asked for, not the theme found. An unknown theme therefore has
    // Prairie's colours and composition but its own random shapes.
    Rng rng("Background/" + theme);
    t.scenery(p, t.palette, rng);
    // The open ground darkens with depth, so a level's empty floor does not read as a wall.
    for (int i = 0; i < 5; ++i) {
        // Every box reaches down to Bottom, so they pile up: below -650 there is one layer, below
        // -1010 all five. The heights are positive only while Bottom lies under -1010, so a
        // shorter board would need fewer steps.
        double y0 = -650 - 90.0 * i;
        p.Box({0, (y0 + Bottom) / 2}, {BackgroundWidth, y0 - Bottom}, 0, C(i == 0 ? "#0000001A" : "#0000000E"));
    }
    return p;
}

} // namespace art
