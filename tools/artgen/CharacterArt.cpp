/*
 * Paints the body parts of a character from simple vector shapes, as chosen by a look, an outfit
 * number and a part name. DrawPart first settles the colours for that part, then passes them to
 * one painter per kind of part, which draws around the part's own pivot. Shapes are laid down back
 * to front, so the order of the drawing calls decides what covers what. Single parts, the bust and
 * the portrait all go through DrawPart and differ only in the artboard and the transforms set up
 * around it. Those transforms last as long as the object returned by With, which therefore has to
 * be kept in a named variable.
 */
#include "CharacterArt.h"

#include <cmath>
#include <stdexcept>

#include "BodyPlan.h"

namespace art {
namespace {

constexpr double R = HeadRadius;
const P HC = HeadCentre;

Colour C(const char* hex) { return Colour::Hex(hex); }
Outline O(double width = InkWidth) { return {Ink(), width}; }
Outline Thin() { return {Ink(), DetailWidth}; }

const Colour White = C("#FFFFFF"), Rope = C("#D8B06A"), Leather = C("#4A2E1E"), Gold = C("#F5C542");

// The colours one part is painted with; far-side parts sit in shade.
struct Dress {
    Colour skin, hair, boots, gloves, shirt, trousers, hat, band, extra, scarf;
};

// The low bit of the skin number picks one of two outfits, so 2 gives the first again and 3 the
// second. The far side is darkened here once, so the painters need not know which side they draw.
// The scarf is not in the shaded list: only the torso and pelvis use it, and they have no far
// side.
Dress DressFor(const CharacterLook& l, int skin, bool far) {
    const Clothes& c = l.skins[static_cast<std::size_t>(skin) & 1];
    Dress d{l.skin, l.hair, l.boots, l.gloves, c.shirt, c.trousers, c.hat, c.band, c.extra, l.scarf};
    if (far)
        for (Colour* col : {&d.skin, &d.hair, &d.boots, &d.gloves, &d.shirt, &d.trousers, &d.hat, &d.band, &d.extra})
            *col = col->Mix(C("#1A1024"), 0.18);
    return d;
}

// A limb segment from `top` down to `bottom`, round at both ends so joints never gape.
void Capsule(Picture& p, double top, double bottom, double width, Colour fill, std::optional<Outline> o = O()) {
    // `top` must lie above `bottom`, as their difference is the height. Limbs run past their
    // joints on purpose: the upper arm ends at -34 with the elbow at -30, and the lower arm starts
    // 4 above the elbow, which gives an overlap of 8 units.
    p.Box({0, (top + bottom) / 2}, {width, top - bottom}, width / 2, fill, o);
}

// Returns twice `points` corners, alternating between the outer and inner radius and starting with
// an outer tip at `turnDegrees`. Five points give ten corners 36 degrees apart, and the default of
// 90 puts the first tip straight up.
std::vector<P> Star(P centre, double outer, double inner, int points, double turnDegrees = 90) {
    std::vector<P> s;
    for (int i = 0; i < points * 2; ++i) {
        double a = (turnDegrees + 180.0 * i / points) * 3.14159265358979323846 / 180;
        double r = i % 2 ? inner : outer;
        s.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return s;
}

// --- Head --------------------------------------------------------------------------------

void Eye(Picture& p, const CharacterLook& l, const Dress& d, bool dead) {
    // Only one eye is drawn, ahead of the head's centre, because the character is seen from the
    // side facing +x.
    P e = HC + P{11.5, 6};
    // A dead eye is a cross under a brow, whatever the mood; returning here also skips lashes and
    // glasses.
    if (dead) {
        p.Line(e + P{-3.8, -3.8}, e + P{3.8, 3.8}, 2.6, Ink());
        p.Line(e + P{-3.8, 3.8}, e + P{3.8, -3.8}, 2.6, Ink());
        p.Line(e + P{-5, 8.5}, e + P{4, 8.5}, 2.4, d.hair.Darker(0.3));
        return;
    }
    bool fright = l.mood == Mood::Fright;
    P radii = fright ? P{5.4, 6.6} : P{4.8, 6};
    p.Ellipse(e, radii, White, Outline{Ink(), 1.8});
    double pupil = fright ? 1.8 : 2.9;
    p.Circle(e + P{1.7, -0.4}, pupil, Ink());
    p.Circle(e + P{2.5, 1}, 1, White);
    if (l.mood == Mood::Calm || l.mood == Mood::Scowl) {
        // A lid over the top of the eye: level and low when calm, slanting down to the nose
        // in a scowl.
        P back = e + P{-radii.x - 1.2, l.mood == Mood::Calm ? 1.0 : 3.5};
        P front = e + P{radii.x + 1.2, l.mood == Mood::Calm ? 1.0 : 0.0};
        // The lid is a patch of skin colour, so it has to come after the white and the pupil. It
        // reaches 1.2 past the eye's radii at the top and sides to cover the rim too, and the line
        // below then marks its lower edge.
        p.Polygon({back, front, e + P{radii.x + 1.2, radii.y + 1.2}, e + P{-radii.x - 1.2, radii.y + 1.2}}, d.skin);
        p.Line(back + P{0.8, 0}, front - P{0.8, 0}, 2, Ink());
    }
    if (l.longLashes) p.Line(e + P{3, 4.6}, e + P{6.2, 7.2}, 1.8, Ink());
    // Brows follow the lid, which would otherwise paint over their lower parts. A calm face has no
    // case of its own and takes the default brow.
    switch (l.mood) {
    case Mood::Scowl:
        p.Line(e + P{-5.5, 9.5}, e + P{6, 3.5}, 3.8, d.hair.Darker(0.45));
        break;
    case Mood::Fright:
        p.Polyline({e + P{-4.5, 10}, e + P{0, 12.5}, e + P{4.5, 11.5}}, 2.3, d.hair.Darker(0.3));
        break;
    default:
        p.Polyline({e + P{-4.5, 8.5}, e + P{0, 9.8}, e + P{4.5, 9}}, 2.6, d.hair.Darker(0.3));
    }
    if (l.glasses) {
        // No fill, so the finished eye shows through the lens; the line after it is the arm
        // running back towards the ear.
        p.Circle(e + P{0.5, 0}, 7, std::nullopt, Outline{C("#3A3A44"), 2});
        p.Line(e + P{-6.5, 1}, HC + P{-3, 3}, 2, C("#3A3A44"));
    }
}

void Mouth(Picture& p, const CharacterLook& l, bool dead) {
    // The mouth's anchor lies 20 units from the head's centre (16 across, 12 down), inside the
    // radius of 24, so the shapes around it stay on the face.
    P m = HC + P{16, -12};
    if (dead) {
        // The tongue goes first so that the line of the lips crosses its top.
        p.Ellipse(m + P{2.5, -2.8}, {2.6, 3}, C("#E86A7A"), Outline{Ink(), 1.4});
        p.Polyline({m + P{-4.5, 0}, m + P{-1.5, 1.4}, m + P{1.5, -0.6}, m + P{4.5, 0.8}}, 2.2, Ink());
        return;
    }
    switch (l.mood) {
    case Mood::Grin:
        p.Polygon({m + P{-5.5, 2}, m + P{5.5, 3}, m + P{3, -4.5}, m + P{-2.5, -4.5}}, C("#7A2630"), Outline{Ink(), 1.6});
        // The teeth lie on top of the dark opening and stop short of its edges, leaving its
        // outline visible.
        p.Polygon({m + P{-4.8, 1.6}, m + P{4.8, 2.5}, m + P{4.4, 0.3}, m + P{-4.2, -0.2}}, White);
        break;
    case Mood::Calm:
        p.Line(m + P{-2.5, 0}, m + P{3.5, 0.4}, 2.2, Ink());
        break;
    case Mood::Scowl:
        p.Polyline({m + P{-3.5, -1.5}, m + P{0.5, 0.5}, m + P{4.5, -1.5}}, 2.2, Ink());
        break;
    case Mood::Fright:
        p.Ellipse(m + P{0.5, -1}, {3.2, 4}, C("#5A1A22"), Outline{Ink(), 1.6});
        break;
    default:
        p.Polyline({m + P{-4.5, 0}, m + P{0, -2}, m + P{4.5, 1}}, 2.2, Ink());
    }
}

void FacialHairShapes(Picture& p, const CharacterLook& l, const Dress& d) {
    Colour h = d.hair;
    // Shifts every shape below by the same small step until the function returns. The variable is
    // never read, but removing it would move the beard and moustaches.
    auto underTheNose = p.With(Xform::Move({0.5, -1.5}));
    switch (l.facialHair) {
    case FacialHair::Beard: {
        std::vector<P> beard = {{-1, 4}, {4, -4}, {10, -15}, {21, -15}, {23, -22}, {13, -31}, {0, -26}, {-8, -14}, {-6, -2}};
        // The outline is written relative to the head's centre and moved into the head's frame
        // here, before the shift above applies.
        for (P& q : beard) q = q + HC;
        p.Polygon(beard, h, O(2.5));
        p.Polygon({HC + P{13, -6}, HC + P{25, -5}, HC + P{25, -10}, HC + P{19, -9}, HC + P{12, -10}}, h, Thin());
        break;
    }
    case FacialHair::Goatee:
        p.Polygon({HC + P{13, -15.5}, HC + P{21, -15.5}, HC + P{19, -25}, HC + P{15, -22}}, h, Thin());
        p.Polygon({HC + P{14, -6}, HC + P{24, -5.5}, HC + P{24.5, -8.5}, HC + P{19, -8}, HC + P{13.5, -9}}, h, Thin());
        break;
    case FacialHair::Moustache:
        p.Polygon({HC + P{14, -6}, HC + P{24, -5}, HC + P{25.5, -9.5}, HC + P{19, -8}, HC + P{12.5, -9.5}}, h, Thin());
        break;
    case FacialHair::Walrus:
        p.Polygon({HC + P{12, -5}, HC + P{25, -4}, HC + P{26.5, -12.5}, HC + P{20, -10}, HC + P{11.5, -12}}, h, Thin());
        break;
    case FacialHair::None:
        break;
    }
}

void Mask(Picture& p) {
    Colour red = C("#D42A2A");
    // The arc sweeps under the chin from the back of the head (192 degrees) to the front (338).
    // The two added points carry the cloth out past the nose, whose tip is at R + 3.5, and the
    // closing edge runs back across the face.
    std::vector<P> mask = Arc(HC, {R + 1.5, R + 1.5}, 192, 338, 16);
    mask.push_back(HC + P{R + 5, -12});
    mask.push_back(HC + P{R + 7.5, -1});
    p.Polygon(mask, red, O(2.5));
    for (P dot : {P{2, -10}, P{9, -18}, P{-8, -9}, P{15, -8}, P{-3, -19}, P{17, -15}})
        p.Circle(HC + dot, 1.4, C("#F6E8E0"));
    // The knot at the back of the head.
    p.Polygon({HC + P{-R - 0.5, -2}, HC + P{-R - 9, 2.5}, HC + P{-R - 7, -6}}, red, Thin());
    p.Polygon({HC + P{-R, -5}, HC + P{-R - 7.5, -13}, HC + P{-R - 2.5, -13.5}}, red, Thin());
}

void Head(Picture& p, const CharacterLook& l, const Dress& dress, bool dead) {
    // A copy, so that the pallor of a dead head changes the skin here and not the caller's
    // colours.
    Dress d = dress;
    if (dead) d.skin = d.skin.Mix(C("#B8C4C8"), 0.3);
    // The neck comes before the head's circle, which hides its upper end.
    p.Box({0, 5}, {12, 16}, 5, d.skin, O());
    p.Circle(HC, R, d.skin, O());
    // A full beard goes under the ear and nose, while the other styles wait until the mouth is
    // drawn. The two tests are opposites, so facial hair is painted at most once.
    if (l.facialHair == FacialHair::Beard) FacialHairShapes(p, l, d);
    p.Ellipse(HC + P{-5, -2}, {4, 5.5}, d.skin, Thin());
    p.Polyline(Arc(HC + P{-4.5, -2}, {1.6, 2.6}, 110, 250, 6), 1.4, d.skin.Darker(0.3));
    if (!l.mask && !dead) p.Circle(HC + P{10, -6}, 3.6, C("#F07A7A55"));
    p.Ellipse(HC + P{R - 1.5, -2}, {5, 4.5}, d.skin, O(2.5));
    Eye(p, l, d, dead);
    // The mask ends the head early: no mouth, no moustache or goatee and no drop of sweat. A beard
    // has already been drawn by now and lies beneath the cloth.
    if (l.mask) {
        Mask(p);
        return;
    }
    Mouth(p, l, dead);
    if (l.facialHair != FacialHair::Beard) FacialHairShapes(p, l, d);
    if (l.mood == Mood::Fright && !dead) {
        P t = HC + P{-11, 12};
        std::vector<P> drop = {t + P{0, 6.5}};
        // From the tip the outline goes clockwise round the bottom, 30 down to -210 degrees, a
        // sweep of 240. Ending at 150 instead would take the short way over the top and lose the
        // round belly.
        Append(drop, Arc(t, {3.3, 3.3}, 30, -210, 10));
        p.Polygon(drop, C("#8FD3F4"), Outline{C("#3A7FB0"), 1.5});
    }
}

// --- What sits on the head (the hat part; origin at the head's centre) -------------------

void HairCap(Picture& p, Colour hair, double front = 40) {
    // The outer edge runs from the forehead over the crown to the nape, then the listed points
    // lead back along the hairline. `front` is the angle where the hair begins: a smaller one
    // brings it lower over the forehead, as 30 does for LongHair against 45 for CurlyBun.
    std::vector<P> cap = Arc({0, 0}, {R + 2.5, R + 2.5}, front, 205, 16);
    Append(cap, {{-15, -6}, {-11, 5}, {0, 12}, {12, 14}});
    p.Polygon(cap, hair, O());
}

void BackHair(Picture& p, Colour hair) {
    // Covers only the back of the head, 130 to 215 degrees. It is meant for hats that hide the
    // crown, and is drawn before them so that they overlap its upper end.
    std::vector<P> back = Arc({0, 0}, {R + 2.2, R + 2.2}, 130, 215, 8);
    Append(back, {{-14, -10}, {-10, 6}});
    p.Polygon(back, hair, O());
}

void LongBackHair(Picture& p, Colour hair) {
    // Hangs to -36, which is still inside the hat part's artboard, whose lower limit is -44.
    p.Polygon({{-16, 14}, {-25, 6}, {-29, -12}, {-30, -36}, {-18, -32}, {-12, -14}, {-8, 4}}, hair, O());
}

void Band(Picture& p, double y, double width, Colour colour) { p.Box({0, y}, {width, 5}, 1, colour, Thin()); }

void CowboyHat(Picture& p, const Dress& d, bool grand) {
    p.Polygon({{-17, 12}, {17, 12}, {14, 32}, {6, 35}, {0, 31.5}, {-6, 35}, {-14, 32}}, d.hat, O());
    Band(p, 15, 34, d.band);
    if (grand) p.Polygon(Star({9, 15}, 4.5, 2, 5), Gold, Outline{Ink(), 1.2});
    // The lower half of a flat ellipse gives the underside, and the points that follow return from
    // right to left as the upper edge. In the middle the brim runs from 8 to 12.5. It is drawn
    // last to cover the base of the crown.
    std::vector<P> brim = Arc({1, 17}, {37, 9}, 180, 360, 15);
    Append(brim, {{32, 15}, {18, 13}, {1, 12.5}, {-16, 13}, {-30, 15}});
    p.Polygon(brim, d.hat, O());
}

void Hat(Picture& p, const CharacterLook& l, const Dress& d) {
    // Each case draws its hair and hat back to front, with the head's centre at the origin. A
    // value without a case draws nothing.
    switch (l.headwear) {
    case Headwear::StrawHat:
        BackHair(p, d.hair);
        p.Box({0, 21}, {33, 18}, 7, d.hat, O());
        Band(p, 15.5, 33.5, d.band);
        p.Ellipse({1, 12.5}, {37, 5.5}, d.hat, O());
        for (double x : {-26.0, -14.0, 14.0, 26.0}) p.Line({x, 10.5}, {x + 3, 14}, 1.4, d.hat.Darker(0.25));
        break;
    case Headwear::SlickHair:
        HairCap(p, d.hair);
        p.Ellipse({11, 22}, {14, 8}, d.hair, O());
        p.Polyline(Arc({9, 21}, {9, 4}, 40, 150, 6), 2, d.hair.Lighter(0.35));
        break;
    case Headwear::FlatCap:
        BackHair(p, d.hair);
        p.Polygon({{14, 10}, {33, 8}, {31, 13}, {14, 17}}, d.hat.Darker(0.2), O());
        p.Box({0, 17}, {48, 16}, 8, d.hat, O());
        p.Circle({-1, 25}, 2.6, d.band, Thin());
        break;
    case Headwear::Ponytail:
        // The tail and its tie come before the cap of hair, so the cap covers the root of the
        // tail.
        p.Polygon({{-17, 12}, {-27, 6}, {-35, -12}, {-31, -28}, {-26, -14}, {-20, -2}}, d.hair, O());
        p.Circle({-21, 7}, 3.5, d.band, Thin());
        HairCap(p, d.hair);
        if (l.goggles) {
            p.Polyline(Arc({0, 0}, {R + 2, R + 2}, 48, 160, 8), 3.5, C("#5A3A22"));
            p.Circle({15, 19}, 5.5, C("#7FD3F0"), Outline{C("#5A5A66"), 2.2});
            p.Circle({16.5, 20.5}, 1.6, White);
        }
        break;
    case Headwear::Kepi:
        BackHair(p, d.hair);
        p.Polygon({{-20, 8}, {18, 8}, {14, 34}, {-18, 30}}, d.hat, O());
        p.Box({-1, 11}, {38, 6}, 1, d.band, Thin());
        p.Circle({11, 22}, 3, d.band, Thin());
        p.Polygon({{15, 8}, {32, 5.5}, {31, 10}, {16, 12}}, C("#2A2A30"), O(2.5));
        break;
    case Headwear::FurHat:
        LongBackHair(p, d.hair);
        p.Box({0, 19}, {52, 25}, 12, d.hat, O());
        for (double x : {-16.0, -6.0, 4.0, 14.0}) p.Polyline(Arc({x, 22}, {3, 3}, 20, 160, 5), 1.5, d.hat.Darker(0.18));
        p.Polygon({{-12, 12}, {2, 12}, {0, -9}, {-9, -11}}, d.hat.Darker(0.08), O());
        p.Circle({0, 31}, 4.5, d.extra, Thin());
        break;
    case Headwear::FeatherHat:
        LongBackHair(p, d.hair);
        p.Polygon({{-9, 20}, {-25, 30}, {-37, 48}, {-28, 43}, {-19, 35}, {-7, 24}}, d.extra, O(2.5));
        p.Line({-8, 22}, {-33, 45}, 1.4, d.extra.Darker(0.35));
        p.Box({0, 22}, {32, 18}, 8, d.hat, O());
        Band(p, 16, 32.5, d.band);
        // Stops at 350 degrees because the polygon joins its last point to the first; 360 would
        // repeat the starting point.
        p.Polygon(Arc({2, 13}, {39, 6}, 0, 350, 24), d.hat, O());
        break;
    case Headwear::Headband: {
        p.Ellipse({-4, 14}, {7, 3}, C("#FFFFFF66"));
        // An arc whose two angles are equal serves to find one point on the circle. The four
        // corners, at 20, 34, 148 and 165 degrees, make a strip across the forehead with straight
        // edges.
        std::vector<P> band = {Arc({0, 0}, {R + 1, R + 1}, 20, 20, 1)[0], Arc({0, 0}, {R + 1, R + 1}, 34, 34, 1)[0],
                               Arc({0, 0}, {R + 1, R + 1}, 148, 148, 1)[0], Arc({0, 0}, {R + 1, R + 1}, 165, 165, 1)[0]};
        p.Polygon(band, d.band, Thin());
        p.Polygon({{-21, 10}, {-31, 6}, {-29, 1}, {-21, 6}}, d.band, Thin());
        p.Polygon({{-21, 8}, {-28, -4}, {-23, -5}, {-19, 5}}, d.band, Thin());
        break;
    }
    case Headwear::BobHair: {
        std::vector<P> bob = Arc({0, 0}, {R + 3, R + 3}, 38, 200, 16);
        Append(bob, {{-25, -15}, {-13, -17}, {-9, -2}, {2, 12}, {14, 15}});
        p.Polygon(bob, d.hair, O());
        p.Polyline(Arc({0, 0}, {R + 3, R + 3}, 58, 150, 8), 3.8, d.band);
        break;
    }
    case Headwear::Bowler: {
        BackHair(p, d.hair);
        // The half ellipse closes with a flat base at 14, which the brim, spanning 10 to 17, then
        // hides.
        std::vector<P> dome = Arc({0, 14}, {21, 18}, 0, 180, 15);
        p.Polygon(dome, d.hat, O());
        p.Box({0, 16.5}, {38, 4}, 0, d.band, Thin());
        p.Ellipse({1, 13.5}, {27, 3.5}, d.hat, O());
        break;
    }
    case Headwear::Cowboy:
        BackHair(p, d.hair);
        CowboyHat(p, d, false);
        break;
    case Headwear::GrandCowboy: {
        BackHair(p, d.hair);
        // Read from right to left: move height 10 to the origin, enlarge, move back. The hat thus
        // grows about the line where it sits and stays on the head: a crown point at 35 rises to
        // 10 + 25 * 1.22 = 40.5. The hair above is drawn before this and keeps its size.
        auto grow = p.With(Xform::Move({0, 10}) * Xform::Scaled(1.22) * Xform::Move({0, -10}));
        CowboyHat(p, d, true);
        break;
    }
    case Headwear::CurlyBun:
        p.Circle({-13, 27}, 12, d.hair, O());
        HairCap(p, d.hair, 45);
        for (P c : {P{-21, 11}, P{-23, -1}, P{-18, 20}, P{-7, 25}, P{5, 24}, P{15, 19}})
            p.Circle(c, 6.5, d.hair, Thin());
        p.Circle({-2, 28}, 4, d.band, Thin());
        break;
    case Headwear::TopHat:
        BackHair(p, d.hair);
        p.Box({0, 32}, {30, 38}, 3, d.hat, O());
        Band(p, 17, 30.5, d.band);
        p.Ellipse({1, 13}, {25, 4}, d.hat, O());
        break;
    case Headwear::Mohawk: {
        std::vector<P> crest;
        // Eleven points 13 degrees apart, from 35 to 165. Odd ones reach out to R + 15 and even
        // ones drop to R + 2, which makes five spikes.
        for (int i = 0; i <= 10; ++i) Append(crest, Arc({0, 0}, {i % 2 ? R + 15 : R + 2, i % 2 ? R + 15 : R + 2}, 35 + 13 * i, 35 + 13 * i, 1));
        // Runs back the other way, 165 to 35, inside the head's edge, so the crest is rooted in
        // the scalp and its outline does not cross itself.
        Append(crest, Arc({0, 0}, {R - 4, R - 4}, 165, 35, 8));
        p.Polygon(crest, d.hair, O(2.5));
        break;
    }
    case Headwear::Gaucho:
        BackHair(p, d.hair);
        p.Box({0, 21}, {34, 16}, 2, d.hat, O());
        Band(p, 16, 34.5, d.band);
        p.Box({1, 13.5}, {74, 5}, 2.5, d.hat, O());
        break;
    case Headwear::Boater:
        BackHair(p, d.hair);
        p.Box({0, 19.5}, {32, 13}, 2, d.hat, O());
        p.Box({0, 16}, {32.5, 4}, 0, d.band, Thin());
        p.Box({1, 13}, {58, 4}, 2, d.hat, O());
        break;
    case Headwear::LongHair:
        LongBackHair(p, d.hair);
        HairCap(p, d.hair, 30);
        p.Polygon({{8, 13}, {22, 13}, {20, 20}, {6, 22}}, d.hair, Thin());
        break;
    case Headwear::Fringe:
        p.Ellipse({-4, 14}, {7, 3}, C("#FFFFFF66"));
        p.Polygon({{-8, 7}, {-22, 5}, {-25, -7}, {-12, -10}}, d.hair, Thin());
        break;
    }
}

// --- Body --------------------------------------------------------------------------------

double TorsoWidth(const CharacterLook& l) { return l.broad ? 44 : 38; }

void Torso(Picture& p, const CharacterLook& l, const Dress& d) {
    // `front` is the x of the chest's front edge, since the box below is centred on 1 and not 0:
    // 20 for a normal build, 23 for a broad one. Details on the chest are placed from it, so they
    // follow the build.
    double w = TorsoWidth(l), front = w / 2 + 1;
    Colour top = l.coat ? d.extra : d.shirt;
    p.Box({1, 22}, {w, 48}, 11, top, O());
    // Only one of these is drawn, in this order of precedence; a vest therefore hides a coat's
    // lapel. Plain buttons are left for a shirt with nothing over it.
    if (l.vest) {
        p.Box({-3, 21}, {w - 6, 44}, 10, d.extra, O(2.5));
        p.Circle({front - 9, 30}, 1.5, Ink());
        p.Circle({front - 9, 18}, 1.5, Ink());
    } else if (l.coat) {
        p.Polygon({{front - 10, 45}, {front + 1, 43}, {front - 3, 24}}, d.shirt, Thin());
        p.Line({front - 2, 36}, {front - 1, 2}, 2.2, Gold);
    } else if (l.dress) {
        p.Polygon({{-2, 46}, {12, 46}, {8, 38}, {-1, 40}}, d.band, Thin());
    } else if (!l.poncho) {
        for (double y : {32.0, 21.0, 10.0}) p.Circle({front - 4.5, y}, 1.6, d.shirt.Darker(0.45));
    }
    if (l.suspenders) {
        p.Line({2, 46}, {7, 1}, 3.6, d.band);
        p.Circle({7, 5}, 1.6, Gold);
    }
    // From here on the layers can combine. The poncho covers the braces and shirt, and the rope,
    // scarf and badge go over the poncho.
    if (l.poncho) {
        p.Polygon({{-8, 47}, {9, 47}, {front + 8, 8}, {front + 4, 1}, {-w / 2 - 5, 1}, {-w / 2 - 9, 8}}, d.extra, O());
        p.Line({-w / 2 - 6, 8}, {front + 6, 8}, 3, d.band, Cap::Butt);
        p.Line({-w / 2 - 3.5, 13}, {front + 3.5, 13}, 2, d.band.Darker(0.15), Cap::Butt);
    }
    if (l.tied) {
        // The rope is 3 wider than the chest, so it stands out 1.5 on either side and looks wound
        // around the body.
        p.Box({1, 24}, {w + 3, 6}, 2, Rope, Thin());
        for (double x : {-10.0, -2.0, 6.0, 14.0}) p.Line({x, 21.5}, {x + 3, 26.5}, 1.2, Rope.Darker(0.3));
    }
    if (l.hasScarf) {
        p.Polygon({{-3, 46}, {14, 46}, {11, 33}}, d.scarf, Thin());
        p.Circle({1, 45}, 3.5, d.scarf, Thin());
    }
    if (l.badge) p.Polygon(Star({front - 7, 31}, 6, 2.6, 5), Gold, Outline{Ink(), 1.5});
}

void Pelvis(Picture& p, const CharacterLook& l, const Dress& d) {
    // The pelvis sorts above both legs (10 against 4 to 9), so coat tails and skirt hang in front
    // of the thighs.
    if (l.coat) p.Polygon({{-18, 12}, {17, 12}, {16, -24}, {-22, -27}}, d.extra, O());
    if (l.dress) {
        p.Polygon({{-17, 13}, {18, 13}, {24, -22}, {-23, -22}}, d.shirt, O());
        p.Line({-21, -17}, {22, -17}, 2.5, d.band, Cap::Butt);
        // A skirt replaces trousers, belt and buckle.
        return;
    }
    p.Box({0, 1}, {34, 22}, 7, d.trousers, O());
    // The torso's poncho hangs over the waist, so no belt is drawn.
    if (l.poncho) return;
    p.Box({0, 10}, {35, 6}, 2, Leather, Thin());
    p.Box({12, 10}, {8, 8}, 1.5, l.hasScarf ? d.scarf : C("#9AA0A8"), Thin());
}

void UpperArm(Picture& p, const CharacterLook& l, const Dress& d) {
    Capsule(p, 5, -34, 14, l.coat ? d.extra : d.shirt);
    // The near arm sorts above the torso and would cover the poncho's edge; this piece carries the
    // cloth on over the shoulder.
    if (l.poncho) p.Box({0, -3}, {15, 12}, 5, d.extra, O(2.5));
}

void LowerArm(Picture& p, const CharacterLook& l, const Dress& d) {
    Colour sleeve = l.coat ? d.extra : d.shirt;
    // Rolled sleeves bare the forearm and put the cuff at the elbow, the pivot at 0. Otherwise the
    // cuff sits at -24, just above the wrist joint at -26.
    if (l.sleevesRolled) {
        Capsule(p, 4, -29, 12, d.skin);
        p.Box({0, 0}, {14, 7}, 3, sleeve, Thin());
    } else {
        Capsule(p, 4, -29, 12, sleeve);
        p.Box({0, -24}, {13.5, 5}, 2, sleeve.Darker(0.2), Thin());
    }
}

void Hand(Picture& p, const CharacterLook& l, const Dress& d) {
    Colour c = l.gloved ? d.gloves : d.skin;
    // The fist is centred on the same point as GunMountPosition, (0, -7), and sorts above the gun,
    // so it closes over the grip. Moving one means moving the other.
    p.Circle({0, -7}, 8, c, O());
    p.Ellipse({5.5, -4}, {3, 4}, c, Thin());
    if (l.gloved) p.Box({0, -0.5}, {15.5, 4.5}, 1.5, c.Darker(0.2), Thin());
    if (l.tied) {
        p.Box({0, -1}, {19, 5.5}, 2, Rope, Thin());
        p.Line({-4, -3}, {-1, 1}, 1.2, Rope.Darker(0.3));
        p.Line({2, -3}, {5, 1}, 1.2, Rope.Darker(0.3));
    }
}

void UpperLeg(Picture& p, const CharacterLook& l, const Dress& d) {
    Capsule(p, 6, -40, 17, l.dress ? d.skin : d.trousers);
}

void LowerLeg(Picture& p, const CharacterLook& l, const Dress& d) {
    Capsule(p, 4, -39, 15, l.dress ? d.skin : d.trousers);
    // The boot's shaft spans -39.5 to -16.5, past the ankle at -36 so that it meets the foot, and
    // the band in the next line covers its top edge.
    p.Box({0, -28}, {16.5, 23}, 4, d.boots, O());
    p.Box({0, -17.5}, {17.5, 4}, 1.5, d.boots.Darker(0.25), Thin());
    if (l.fancyBoots) p.Polygon(Star({0.5, -28}, 4.8, 2, 5), Gold, Outline{Ink(), 1.2});
}

void Foot(Picture& p, const CharacterLook&, const Dress& d) {
    p.Box({-4.5, -6.5}, {9, 6}, 1.5, d.boots.Darker(0.35), Thin());
    // The shoe's underside is at -3.5 - 5.5 = -9, and the ankle stands 9 above the ground, so the
    // sole rests at height 0 in the rest pose.
    p.Box({5, -3.5}, {26, 11}, 5, d.boots, O());
    p.Line({-7, -8}, {17, -8}, 2, d.boots.Darker(0.4), Cap::Butt);
}

} // namespace

Colour Ink() { return C("#2A1E22"); }

void DrawPart(Picture& p, const CharacterLook& l, int skin, const std::string& part, bool dead) {
    // A name ending in L is a far-side part and gets the shaded colours. The test for an empty
    // name comes first because back() may not be called on an empty string; such a name then falls
    // through to the throw. Limbs are matched by prefix, so both sides share one painter. `dead`
    // affects only the head.
    Dress d = DressFor(l, skin, !part.empty() && part.back() == 'L');
    if (part == "head") Head(p, l, d, dead);
    else if (part == "hat") Hat(p, l, d);
    else if (part == "torso") Torso(p, l, d);
    else if (part == "pelvis") Pelvis(p, l, d);
    else if (part.starts_with("upperArm")) UpperArm(p, l, d);
    else if (part.starts_with("lowerArm")) LowerArm(p, l, d);
    else if (part.starts_with("hand")) Hand(p, l, d);
    else if (part.starts_with("upperLeg")) UpperLeg(p, l, d);
    else if (part.starts_with("lowerLeg")) LowerLeg(p, l, d);
    else if (part.starts_with("foot")) Foot(p, l, d);
    else throw std::invalid_argument("no body part " + part);
}

Picture PartPicture(const CharacterLook& look, int skin, const std::string& part, bool dead) {
    // The plan is looked up before anything is drawn, so an unknown name ends in BodyPart's
    // out_of_range and not in DrawPart's invalid_argument.
    const PartSpec& plan = BodyPart(part);
    Picture p = Picture::Board(plan.lo, plan.hi);
    DrawPart(p, look, skin, part, dead);
    return p;
}

void DrawBust(Picture& p, const CharacterLook& look, int skin) {
    // The others stand where the body plan puts them about the torso's pivot.
    auto at = [&](const char* part, P where) {
        // Dropped at the end of each call, so every part is placed from the torso's pivot and the
        // moves do not add up.
        auto s = p.With(Xform::Move(where));
        DrawPart(p, look, skin, part);
    };
    // The calls follow the plan's sorting orders (1, 11, 12, 13, 14), since a single picture has
    // only drawing order to decide what is in front.
    at("upperArmL", BodyPart("upperArmL").joint);
    at("torso", {0, 0});
    P neck = BodyPart("head").joint;
    at("head", neck);
    // The hat hangs from the head and not the torso, so both offsets are added: (0, 42) + (1, 26)
    // = (1, 68).
    at("hat", neck + HeadCentre);
    at("upperArmR", BodyPart("upperArmR").joint);
}

Picture PortraitPicture(const CharacterLook& look, int skin) {
    constexpr double scale = 2.2;
    Picture p = Picture::Board({-128, -12}, {128, 272});
    // Must outlive the DrawBust call. The bust's own moves happen inside this scale, so the neck
    // at 42 lands at 92.4, while the board's limits above are given in final, unscaled units.
    auto big = p.With(Xform::Scaled(scale));
    DrawBust(p, look, skin);
    return p;
}

} // namespace art
