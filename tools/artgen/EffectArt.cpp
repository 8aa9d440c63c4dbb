/*
 * Draws bullets, flashes, blood, blasts, icons and kill words as vector pictures made of simple
 * shapes. A function starts a fitted picture, adds shapes from back to front and returns it, so
 * the order of calls decides what covers what. Small helpers supply stars, blobs and rings of
 * circles as points, and the grenade borrows its shape from the gun designs. Random shapes take
 * their seed from the picture's own name, and the order of the draws from the generator is part of
 * the look.
 */
#include "EffectArt.h"

#include <cctype>
#include <cmath>
#include <map>

#include "Rng.h"
#include "StrokeFont.h"

namespace art {
namespace {

constexpr double Pi = 3.14159265358979323846;

Colour C(const char* hex) { return Colour::Hex(hex); }
const Colour Ink = C("#1E1A22");
Outline O(double w = 2) { return {Ink, w}; }

// A star-shaped ring: `points` corners alternating between the outer and inner radii.
std::vector<P> Burst(P centre, P outer, P inner, int points, double turnDegrees = 90) {
    std::vector<P> s;
    for (int i = 0; i < points * 2; ++i) {
        // Corners are evenly spaced over the full turn. With 5 points and a turn of 90 the first
        // tip is straight up at 90 degrees, the next inner corner is at 126 and the second tip at
        // 162.
        double a = (turnDegrees + 180.0 * i / points) * Pi / 180;
        P r = i % 2 ? inner : outer;
        s.push_back({centre.x + r.x * std::cos(a), centre.y + r.y * std::sin(a)});
    }
    return s;
}

// A wobbly blob around `centre`: every corner's distance is drawn from [lo, hi] times
// `radius`, so the ring stays simple whatever the draw.
std::vector<P> Blob(Rng& rng, P centre, P radius, int corners, double lo, double hi) {
    std::vector<P> ring;
    for (int i = 0; i < corners; ++i) {
        // One draw per corner, at a fixed angle: changing the corner count also shifts what later
        // shapes get from the same generator.
        double a = 2 * Pi * i / corners, k = rng.Range(lo, hi);
        ring.push_back({centre.x + radius.x * k * std::cos(a), centre.y + radius.y * k * std::sin(a)});
    }
    return ring;
}

// Circles drawn as one cloud: every outline first, then every fill, so only the cloud's
// outer edge shows a line.
void Cloud(Picture& p, const std::vector<std::pair<P, double>>& circles, Colour fill, Colour line, double width) {
    // The line is a larger circle behind the fill rather than a stroke: radius 24 with width 3
    // puts a circle of 27 underneath.
    for (auto [c, r] : circles) p.Circle(c, r + width, line);
    for (auto [c, r] : circles) p.Circle(c, r, fill);
}

// Gives `Cloud` its circles, counted anticlockwise from `turn` degrees: 8 circles with a turn of
// 10 sit at 10, 55, 100 and so on.
std::vector<std::pair<P, double>> Ring(P centre, double distance, double radius, int count, double turn) {
    std::vector<std::pair<P, double>> out;
    for (int i = 0; i < count; ++i) {
        double a = (turn + 360.0 * i / count) * Pi / 180;
        out.push_back({{centre.x + distance * std::cos(a), centre.y + distance * std::sin(a)}, radius});
    }
    return out;
}

// Die types without an entry get the same yellow as "NiceHit". The keys are views of literals, so
// they stay valid as long as the map.
Colour WordColour(std::string_view dieType) {
    static const std::map<std::string_view, const char*> colours = {
        {"NiceHit", "#FFD23C"},  {"NiceShot", "#FF9A1E"},  {"HeadShot", "#FF4A3A"},     {"Good", "#7CDB4A"},
        {"FreeFall", "#5EC8F8"}, {"AchillesHeel", "#C07AF0"}, {"CrushDown", "#F0A040"}, {"AcidPool", "#A8F03A"},
        {"BoomHit", "#FF6A1E"},  {"Spicy", "#FF3A6A"},
    };
    auto it = colours.find(dieType);
    return C(it == colours.end() ? "#FFD23C" : it->second);
}

} // namespace

// The trail goes down first, then the tip, then the case over the tip's rear half. For the hand
// gun the tip reaches x 10.5 and the case ends at 5, so only the front of the ellipse shows.
Picture BulletPicture(GunClass c) {
    Picture p = Picture::Fitted(1);
    const Colour brass = C("#E8B04A"), copper = C("#D0743A");
    switch (c) {
    case GunClass::handGun:
        p.Line({-20, 0}, {-8, 0}, 5, C("#FFF6D055"), Cap::Round);
        p.Ellipse({5, 0}, {5.5, 3.75}, copper, O(1.6));
        p.Box({-1, 0}, {12, 7.5}, 1.5, brass, O(1.6));
        break;
    case GunClass::rifle:
        p.Line({-26, 0}, {-12, 0}, 4.5, C("#FFF6D055"), Cap::Round);
        p.Ellipse({6.5, 0}, {7, 3.25}, copper, O(1.6));
        p.Box({-3, 0}, {18, 6.5}, 1.5, brass, O(1.6));
        break;
    case GunClass::shotgun:
        p.Line({-16, 0}, {-4, 0}, 5, C("#FFFFFF44"), Cap::Round);
        p.Circle({0, 0}, 4.5, C("#C8CCD4"), O(1.6));
        p.Circle({1.3, 1.3}, 1.4, C("#FFFFFF"));
        break;
    case GunClass::gatlin:
        // Just a streak: a wide translucent line with a thin bright one inside it.
        p.Line({-22, 0}, {8, 0}, 7, C("#FF9A1E99"), Cap::Round);
        p.Line({-18, 0}, {7, 0}, 3.5, C("#FFF2A0"), Cap::Round);
        break;
    case GunClass::rocket:
        p.Polygon({{-15, 4}, {-30, 0}, {-15, -4}}, C("#FFB02E"), Outline{C("#E0501E"), 1.6});
        p.Polygon({{-15, 2.2}, {-23, 0}, {-15, -2.2}}, C("#FFF2A0"));
        p.Polygon({{-14, 4}, {-18, 10}, {-9, 10}, {-6, 4}}, C("#4A5230"), O(1.6));
        p.Polygon({{-14, -4}, {-18, -10}, {-9, -10}, {-6, -4}}, C("#4A5230"), O(1.6));
        p.Polygon({{13, 5}, {24, 0}, {13, -5}}, C("#D8322C"), O(1.8));
        p.Box({0, 0}, {30, 10}, 3, C("#6F7A45"), O(1.8));
        p.Box({6, 0}, {3, 10.5}, 0.5, C("#F2C12E"));
        break;
    case GunClass::grenade:
        // Hands over to the shared grenade drawing and drops the picture begun above.
        return GrenadePicture();
    }
    return p;
}

Picture ShellPicture() {
    Picture p = Picture::Fitted(1);
    p.Line({-22, 0}, {-10, 0}, 6, C("#FFF6D055"), Cap::Round);
    p.Ellipse({5, 0}, {6.5, 5}, C("#4A525E"), O(1.8));
    p.Box({-2, 0}, {14, 10}, 2.5, C("#E8B04A"), O(1.8));
    p.Box({-1, 0}, {3, 10.5}, 0.5, C("#D8322C"));
    return p;
}

Picture GrenadePicture() {
    Picture p = Picture::Fitted(1);
    // Held in a named local so that it lives until the drawing below is done.
    auto small = p.With(Xform::Scaled(0.8));
    // Rarity makes no difference here: skin 0 uses it only for the accent colour, which this
    // design doesn't paint with. The id isn't consulted either, because the prefab name is found.
    DrawGun(p, "Gun_Pinecone", 15, 5, 0);
    return p;
}

Picture MuzzleFlashPicture() {
    Picture p = Picture::Fitted(1);
    // The burst lies ahead of the origin, from about x -1 to x 35, so the flash grows out of the
    // muzzle instead of surrounding it.
    P centre{16, 0};
    p.Polygon(Burst(centre, {19, 11}, {8, 4.5}, 7, 0), C("#FF8A1E"), Outline{C("#C8501E"), 2});
    p.Polygon(Burst(centre + P{-2, 0}, {12, 7}, {5.5, 3.2}, 7, 0), C("#FFE066"));
    p.Ellipse({9, 0}, {7, 4}, C("#FFFBE8"));
    return p;
}

Picture BloodPicture(int variant) {
    Picture p = Picture::Fitted(2);
    // The seed depends on the variant alone, so variants differ from each other while one variant
    // keeps its seed from run to run.
    Rng rng("Blood_" + std::to_string(variant));
    const Colour red = C("#C8102E"), dark = C("#7A0A1A"), shine = C("#E8405A");
    // `spread` is a half angle about +x: 180 scatters drops all round, 22 throws them forward in a
    // narrow fan. `squash` then flattens the scatter per axis. Angle, distance and radius are
    // drawn in that order.
    auto drops = [&](int count, double from, double to, double spread, P squash) {
        for (int i = 0; i < count; ++i) {
            double a = rng.Range(-spread, spread) * Pi / 180, d = rng.Range(from, to), r = rng.Range(2, 4.5);
            p.Circle({d * std::cos(a) * squash.x, d * std::sin(a) * squash.y}, r, red, Outline{dark, 1.5});
        }
    };
    switch (variant) {
    case 0:
        p.Polygon(Blob(rng, {0, 0}, {18, 18}, 16, 0.7, 1.15), red, Outline{dark, 2});
        drops(6, 22, 32, 180, {1, 1});
        break;
    case 1:
        p.Polygon(Blob(rng, {0, 0}, {26, 12}, 18, 0.7, 1.15), red, Outline{dark, 2});
        drops(6, 30, 48, 22, {1, 0.8});
        break;
    // Takes any variant besides 0 and 1. The number still enters the seed, so 2 and 3 would share
    // a layout but not a seed.
    default:
        for (P c : {P{-10, 4}, P{9, -3}, P{2, 12}})
            p.Polygon(Blob(rng, c, {9, 9}, 12, 0.7, 1.15), red, Outline{dark, 2});
        drops(5, 18, 28, 180, {1, 1});
        break;
    }
    p.Circle({-4, 4}, 3, shine);
    return p;
}

Picture ExplosionPicture() {
    Picture p = Picture::Fitted(2);
    p.Polygon(Burst({0, 0}, {84, 84}, {50, 50}, 12, 15), C("#FFB02E"), Outline{C("#C8501E"), 3});
    // The smoke ring reaches 44 + 24 = 68, or 71 with its line, so it covers the burst's notches
    // at 50 and leaves the tips at 84 showing. The ring's circles stop 20 from the middle, and the
    // circle of 40 added below fills that hole.
    auto smoke = Ring({0, 0}, 44, 24, 8, 10);
    smoke.push_back({{0, 0}, 40});
    Cloud(p, smoke, C("#6A6470"), C("#2E2830"), 3);
    // Same construction, smaller: it reaches 47.5 with its line and leaves a collar of smoke
    // visible.
    auto fire = Ring({0, 0}, 24, 21, 6, 40);
    fire.push_back({{0, 0}, 26});
    Cloud(p, fire, C("#FF7A1E"), C("#A8401A"), 2.5);
    p.Circle({0, 0}, 24, C("#FFD23C"));
    p.Circle({-3, 3}, 12, C("#FFF6C0"));
    return p;
}

// Full and empty stars share the outer corners and the line width, so one can replace the other
// without changing the outline's extent.
Picture StarPicture(bool full) {
    Picture p = Picture::Fitted(2);
    std::vector<P> star = Burst({0, 0}, {46, 46}, {20, 20}, 5);
    if (full) {
        p.Polygon(star, C("#FFD23C"), Outline{C("#A0600E"), 6});
        p.Polygon(Burst({-2, 3}, {24, 24}, {10.5, 10.5}, 5), C("#FFE98A"));
    } else {
        p.Polygon(star, C("#3A3448"), Outline{C("#1E1A28"), 6});
        p.Polygon(Burst({0, -1}, {28, 28}, {12, 12}, 5), C("#2E2A3A"));
    }
    return p;
}

Picture BulletIconPicture() {
    Picture p = Picture::Fitted(2);
    // The upper half of an ellipse, from y 8 up to 28. The case spans y -24 to 8 and is drawn
    // next, so its top edge closes the tip.
    std::vector<P> tip = Arc({0, 8}, {8, 20}, 0, 180, 13);
    p.Polygon(tip, C("#D0743A"), O(3));
    p.Box({0, -8}, {17, 32}, 2, C("#E8B04A"), O(3));
    p.Box({0, -24}, {19, 5}, 1.5, C("#C8902E"), O(2.5));
    p.Box({-4, -6}, {3, 22}, 1.5, C("#FFE8A0"));
    return p;
}

Picture CoinPicture() {
    Picture p = Picture::Fitted(2);
    // A darker disc 3 units lower peeks out below the face and reads as the coin's thickness.
    p.Circle({0, -3}, 40, C("#B5730E"));
    p.Circle({0, 0}, 40, C("#FFC93C"), Outline{C("#8A520A"), 5});
    p.Circle({0, 0}, 29, std::nullopt, Outline{C("#E0A01E"), 4});
    p.Polygon(Burst({0, 0}, {17, 17}, {7.5, 7.5}, 5), C("#E8A21E"), Outline{C("#B5730E"), 2});
    p.Ellipse({-14, 18}, {9, 5}, C("#FFF2B8"));
    return p;
}

Picture DiamondPicture() {
    Picture p = Picture::Fitted(2);
    const Colour line = C("#1A5A7A");
    // The whole silhouette comes first with the heavy line. The facets reuse its corners, and
    // where none is painted, as in the lower middle and upper right, this base colour shows.
    p.Polygon({{-30, 12}, {-15, 28}, {15, 28}, {30, 12}, {0, -32}}, C("#4FD8F0"), Outline{line, 5});
    p.Polygon({{-15, 28}, {15, 28}, {8, 12}, {-8, 12}}, C("#B8F4FF"), Outline{line, 2});
    p.Polygon({{-30, 12}, {-8, 12}, {0, -32}}, C("#2AAED8"), Outline{line, 2});
    p.Polygon({{8, 12}, {30, 12}, {0, -32}}, C("#7FE6FA"), Outline{line, 2});
    p.Polygon({{-15, 28}, {-8, 12}, {-30, 12}}, C("#7FE6FA"), Outline{line, 2});
    p.Polygon({{-6, 24}, {2, 24}, {-2, 17}}, C("#FFFFFF"));
    return p;
}

Picture ToastBackgroundPicture() {
    Picture p = Picture::Fitted(2);
    p.Box({0, 0}, {640, 112}, 40, C("#241E30E6"), Outline{C("#F2C14E"), 4});
    return p;
}

std::string KillWordText(std::string_view dieType) {
    std::string text;
    for (std::size_t i = 0; i < dieType.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(dieType[i]);
        // The index test keeps a leading capital from opening with an empty line. Each later
        // capital breaks, so "HeadShot" gives two lines but a run of capitals would be split
        // letter by letter. The unsigned char above matters because `isupper` is undefined for
        // negative values.
        if (i && std::isupper(c)) text += '\n';
        text += static_cast<char>(std::toupper(c));
    }
    return text;
}

Picture KillWordPicture(std::string_view dieType) {
    constexpr double unit = 7, gap = 1.5, lineStep = 9.5; // grid units: letter gap, line pitch
    // The fill is 9.45 wide and the outline 16.45, which leaves 3.5 of dark line on either side.
    const double fillWidth = 1.35 * unit, outlineWidth = fillWidth + 7;
    Colour fill = WordColour(dieType), shadow = fill.Darker(0.6), line = C("#2A1420");

    std::vector<std::string> lines;
    std::string text = KillWordText(dieType);
    // Runs at least once, so even empty text yields one line and the size minus one below can't
    // wrap. At the last line `end` is npos and `substr` clamps to the rest.
    for (std::size_t start = 0;;) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Every stroke, placed: lines centred on x 0, the block centred on y 0.
    StrokeFont::Strokes strokes;
    // Half the block's height in grid units, with letters taken as 6 high. Two lines give (9.5 +
    // 6) / 2 = 7.75, so the baselines fall at 1.75 and -7.75 and the block spans 7.75 either way.
    double top = (lineStep * (static_cast<double>(lines.size()) - 1) + 6) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double width = 0;
        StrokeFont::Strokes l = StrokeFont::Line(lines[i], gap, &width);
        for (std::vector<P>& s : l) {
            for (P& q : s) q = P{(q.x - width / 2) * unit, (q.y + top - 6 - lineStep * static_cast<double>(i)) * unit};
            strokes.push_back(std::move(s));
        }
    }
    Picture p = Picture::Fitted(2);
    // A whole pass over the strokes finishes before the next starts. Outlining and filling stroke
    // by stroke would lay dark lines across letters wherever strokes meet.
    for (const std::vector<P>& s : strokes) {
        std::vector<P> down = s;
        for (P& q : down) q.y -= 4.5;
        p.Polyline(down, outlineWidth, shadow);
    }
    for (const std::vector<P>& s : strokes) p.Polyline(s, outlineWidth, line);
    // A light rim along the top of every stroke: the lit colour, then the fill a little lower.
    auto shifted = [](std::vector<P> s, double dy) {
        for (P& q : s) q.y += dy;
        return s;
    };
    // On a level stroke the rim spans -3.525 to 4.725 and the fill drawn over it -4.725 to 2.925.
    // That leaves 1.8 of light colour along the top and none below, and together they fill exactly
    // the 9.45 width.
    for (const std::vector<P>& s : strokes) p.Polyline(shifted(s, 0.6), fillWidth - 1.2, fill.Lighter(0.45));
    for (const std::vector<P>& s : strokes) p.Polyline(shifted(s, -0.9), fillWidth - 1.8, fill);
    return p;
}

} // namespace art
