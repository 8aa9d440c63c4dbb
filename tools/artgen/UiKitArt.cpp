#include "UiKitArt.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "StrokeFont.h"

namespace art {
namespace {

constexpr double Pi = 3.14159265358979323846;

Colour C(const char* hex) { return Colour::Hex(hex); }

// A colour of the kit: the face, its lit top, the lip under it and the ink that outlines it.
struct Hue {
    Colour face, light, lip, ink;
};

const Hue& HueOf(const std::string& name) {
    static const std::map<std::string, Hue> hues = {
        {"green", {C("#5FD43B"), C("#A6F26E"), C("#2F9A1F"), C("#174F10")}},
        {"orange", {C("#FF9C1A"), C("#FFD05A"), C("#D8610A"), C("#6E2E00")}},
        {"yellow", {C("#FFD23A"), C("#FFF29A"), C("#DE9A0C"), C("#6A4600")}},
        {"blue", {C("#3AA2FF"), C("#93D6FF"), C("#1C63CC"), C("#0E3570")}},
        {"red", {C("#FF5248"), C("#FFA08E"), C("#C4202E"), C("#6A0E18")}},
        {"purple", {C("#A25CFF"), C("#D4ACFF"), C("#6A2ED0"), C("#36157A")}},
        {"grey", {C("#B9C0CA"), C("#E0E5EC"), C("#858E9B"), C("#4A515C")}},
        {"gold", {C("#FFC21F"), C("#FFEC8A"), C("#D0860A"), C("#5E3A00")}},
    };
    auto it = hues.find(name);
    if (it == hues.end()) throw std::logic_error("no kit colour " + name);
    return it->second;
}

const Colour White = C("#FFFFFF");
const Colour Shadow = C("#0A123040");
const Colour Navy = C("#16244A");
const Colour NavyInk = C("#0A1230");
const Colour Cream = C("#FFF8EA");

// A soft shadow: a few translucent boxes, each a little larger, so the edge fades out.
void SoftShadow(Picture& p, P centre, P size, double radius, int layers = 3, Colour tone = Shadow) {
    for (int i = layers - 1; i >= 0; --i) {
        double grow = 2.0 * i;
        p.Box(centre, {size.x + grow * 2, size.y + grow * 2}, radius + grow, tone.WithAlpha(static_cast<std::uint8_t>(tone.a / (i + 1))));
    }
}

// --- Buttons -------------------------------------------------------------------------------------
//
// A 160 x 120 board: a body in the lip colour, the face on top of it (showing the lip as a
// lower edge), a lit band over the face's top, a gloss streak at the top left, all inside the
// corners' borders so the button slices to any size. Pressed, the face sits down on the lip.

constexpr P ButtonLo{-80, -60}, ButtonHi{80, 60};
constexpr std::array<double, 4> ButtonBorder{44, 56, 44, 46};

Picture ButtonPicture(const Hue& h, bool pressed) {
    Picture p = Picture::Board(ButtonLo, ButtonHi);
    double drop = pressed ? 6 : 0; // how far the face has gone down
    if (!pressed) SoftShadow(p, {0, -4}, {152, 104}, 34);
    else SoftShadow(p, {0, -3}, {150, 100}, 33, 2);
    p.Box({0, 2 - drop / 2}, {150, 96 - drop}, pressed ? 27 : 32, h.lip, Outline{h.ink, 5});
    Colour face = pressed ? h.face.Darker(0.06) : h.face;
    p.Box({0, 8 - drop}, {145, 82}, 28, face);
    if (pressed) p.Box({0, 25}, {133, 22}, 11, face.Mix(h.light, 0.35));
    else p.Box({0, 31}, {133, 30}, 15, face.Mix(h.light, 0.55));
    p.Box({-48, 40 - drop}, {14, 7}, 3.5, White.WithAlpha(pressed ? 0x90 : 0xD0));
    p.Circle({-62, 36 - drop}, 3.5, White.WithAlpha(pressed ? 0x90 : 0xD0));
    return p;
}

// A round button, drawn whole: the same body, lip and gloss on a disc, an icon on its face.
template <class Icon> Picture RoundButton(const Hue& h, Icon icon) {
    Picture p = Picture::Board({-50, -52}, {50, 50});
    p.Circle({0, -6}, 46, Shadow);
    p.Circle({0, -2}, 44, h.lip, Outline{h.ink, 5});
    p.Circle({0, 3}, 40, h.face);
    p.Ellipse({0, 18}, {30, 18}, h.face.Mix(h.light, 0.55));
    p.Ellipse({-18, 30}, {8, 4}, White.WithAlpha(0xD0));
    icon(p, h);
    return p;
}

// A thick white glyph with the button's ink round it: lines drawn twice, wide in ink first.
void InkedLines(Picture& p, const std::vector<std::pair<P, P>>& lines, double width, Colour ink) {
    for (auto [a, b] : lines) p.Line(a, b, width + 7, ink);
    for (auto [a, b] : lines) p.Line(a, b, width, White);
}

// --- Panels and cards ----------------------------------------------------------------------------

Picture PanelPicture() {
    // A 200 x 200 board: a blue frame with a lit rim round a cream body; corners 52 units.
    Picture p = Picture::Board({-100, -100}, {100, 100});
    SoftShadow(p, {0, -4}, {188, 184}, 40);
    p.Box({0, 0}, {190, 190}, 40, C("#2F74DA"), Outline{C("#0E2E6A"), 6});
    p.Box({0, 4}, {178, 178}, 34, C("#4C94F0"));
    p.Box({0, -2}, {160, 160}, 26, C("#1E4FA8"));
    p.Box({0, 0}, {156, 156}, 24, Cream);
    p.Box({0, 66}, {140, 16}, 8, White.WithAlpha(0x90));
    return p;
}

Picture PanelDarkPicture() {
    // Navy glass for groups over the play field: translucent, a light rim, a lit top edge.
    Picture p = Picture::Board({-60, -60}, {60, 60});
    p.Box({0, 0}, {116, 116}, 26, C("#0E1A3ACC"), Outline{C("#6F8FD8A0"), 4});
    p.Box({0, 48}, {92, 6}, 3, C("#FFFFFF30"));
    return p;
}

Picture CardPicture() {
    // A white card with a soft lower shadow and a pale outline: list rows, item slots.
    Picture p = Picture::Board({-60, -60}, {60, 60});
    SoftShadow(p, {0, -5}, {110, 108}, 22, 3, C("#1A2A5030"));
    p.Box({0, 0}, {112, 110}, 22, C("#C9D6EA"));
    p.Box({0, 2}, {112, 106}, 22, White, Outline{C("#B4C4DE"), 3});
    return p;
}

Picture InsetPicture() {
    // A sunken well inside a panel: darker, with a shade along its top edge.
    Picture p = Picture::Board({-50, -50}, {50, 50});
    p.Box({0, 0}, {96, 96}, 20, C("#DCE6F4"), Outline{C("#A9BCD8"), 3});
    p.Box({0, 38}, {84, 8}, 4, C("#A9BCD860"));
    return p;
}

Picture TitleBarPicture(const Hue& h) {
    // A panel's title plate: a wide rounded bar in a colour, flat light band, outlined.
    Picture p = Picture::Board({-90, -36}, {90, 36});
    p.Box({0, -4}, {176, 60}, 24, Shadow);
    p.Box({0, 0}, {176, 62}, 24, h.lip, Outline{h.ink, 5});
    p.Box({0, 4}, {170, 50}, 18, h.face);
    p.Box({0, 17}, {158, 18}, 9, h.face.Mix(h.light, 0.5));
    return p;
}

// --- Ribbons ---------------------------------------------------------------------------------------
//
// A band with forked tails folded behind it. The tails and folds live in the 70-unit ends; the
// band between stretches.

Picture RibbonPicture(const Hue& h) {
    Picture p = Picture::Board({-160, -50}, {160, 46});
    Colour back = h.lip.Darker(0.12), ink = h.ink;
    Outline o{ink, 4};
    for (double side : {-1.0, 1.0}) {
        auto s = [side](P q) { return P{q.x * side, q.y}; };
        // The tail: a forked end behind the band and lower than it.
        p.Polygon({s({-100, 12}), s({-157, 12}), s({-136, -13}), s({-157, -38}), s({-100, -38})}, back, o);
        p.Line(s({-104, 4}), s({-140, 4}), 3, back.Lighter(0.25), Cap::Round);
        // The fold: where the band turns back into the tail.
        p.Polygon({s({-100, -22}), s({-88, -22}), s({-88, -38})}, back.Darker(0.35), o);
    }
    p.Box({0, 6}, {180, 56}, 4, h.face, o);
    p.Box({0, 24}, {168, 12}, 0, h.face.Mix(h.light, 0.6));
    p.Line({-86, -13}, {86, -13}, 4, h.lip, Cap::Butt);
    return p;
}

// --- Badges ----------------------------------------------------------------------------------------

Picture DotPicture() {
    Picture p = Picture::Board({-24, -24}, {24, 24});
    p.Circle({0, -2}, 20, Shadow);
    p.Circle({0, 0}, 19, C("#FF3B30"), Outline{White, 5});
    p.Ellipse({-6, 7}, {6, 3.5}, White.WithAlpha(0xC0));
    return p;
}

Picture CountBadgePicture() {
    // A red pill with a white ring, for a number; slices along its length for more digits.
    Picture p = Picture::Board({-32, -24}, {32, 24});
    p.Box({0, -2}, {60, 40}, 20, Shadow);
    p.Box({0, 0}, {58, 38}, 19, C("#FF3B30"), Outline{White, 5});
    p.Box({0, 9}, {40, 8}, 4, White.WithAlpha(0x70));
    return p;
}

// --- Bars ------------------------------------------------------------------------------------------

Picture BarFramePicture() {
    // The trough of a progress or stat bar; a fill sits inside it, 6 units in from each edge.
    Picture p = Picture::Board({-60, -24}, {60, 24});
    p.Box({0, -2}, {118, 46}, 22, Shadow);
    p.Box({0, 0}, {116, 44}, 22, C("#1A2444"), Outline{NavyInk, 4});
    p.Box({0, 12}, {96, 8}, 4, C("#00000040"));
    return p;
}

Picture BarFillPicture(const Hue& h) {
    Picture p = Picture::Board({-50, -16}, {50, 16});
    p.Box({0, 0}, {100, 32}, 16, h.lip);
    p.Box({0, 3}, {100, 26}, 13, h.face);
    p.Box({0, 8}, {84, 8}, 4, h.face.Mix(h.light, 0.7));
    return p;
}

// --- Currency pills ----------------------------------------------------------------------------------

Picture PillPicture() {
    // A dark pill the currency icon overlaps at its left end and its "+" at its right.
    Picture p = Picture::Board({-80, -28}, {80, 28});
    p.Box({0, -2}, {156, 52}, 26, C("#00000040"));
    p.Box({0, 0}, {154, 50}, 25, C("#14203ED8"), Outline{C("#0A1024"), 4});
    p.Box({0, 14}, {126, 6}, 3, C("#FFFFFF28"));
    return p;
}

Picture PlusPicture() {
    Picture p = Picture::Board({-26, -28}, {26, 26});
    const Hue& h = HueOf("green");
    p.Circle({0, -3}, 24, Shadow);
    p.Circle({0, -1}, 22, h.lip, Outline{h.ink, 4});
    p.Circle({0, 2}, 19, h.face);
    p.Ellipse({0, 10}, {14, 7}, h.face.Mix(h.light, 0.5));
    InkedLines(p, {{{-9, 1}, {9, 1}}, {{0, -8}, {0, 10}}}, 6.5, h.ink);
    return p;
}

// --- The video look ----------------------------------------------------------------------------------

// The play triangle in a rounded screen, as on every rewarded-video button.
void VideoMark(Picture& p, P c, double s, const Hue& h) {
    p.Box(c, {s * 1.3, s}, s * 0.24, White, Outline{h.ink, s * 0.09});
    p.Polygon({c + P{-s * 0.18, -s * 0.26}, c + P{s * 0.32, 0}, c + P{-s * 0.18, s * 0.26}}, h.face,
              Outline{h.face, s * 0.08});
}

Picture RewardPlatePicture() {
    // The strip under a video button that says what the video gives.
    Picture p = Picture::Board({-70, -24}, {70, 24});
    p.Box({0, 0}, {136, 44}, 16, C("#0E1A3AD8"), Outline{C("#FFD23A"), 3});
    return p;
}

// --- Dim and glows -----------------------------------------------------------------------------------

Picture DimPicture() {
    // Stretched over the screen behind a dialog: deep navy rather than black, so it reads as the
    // game's night and not as a hole.
    Picture p = Picture::Board({-50, -50}, {50, 50});
    p.Box({0, 0}, {100, 100}, 0, C("#050A18B8"));
    return p;
}

Picture RaysPicture() {
    // The turning burst behind a reward: sixteen soft wedges.
    Picture p = Picture::Board({-100, -100}, {100, 100});
    for (int i = 0; i < 16; ++i) {
        double a0 = (i * 22.5 - 5) * Pi / 180, a1 = (i * 22.5 + 5) * Pi / 180;
        p.Polygon({{0, 0}, {98 * std::cos(a0), 98 * std::sin(a0)}, {98 * std::cos(a1), 98 * std::sin(a1)}},
                  C("#FFF3B060"));
    }
    return p;
}

Picture GlowPicture() {
    Picture p = Picture::Board({-100, -100}, {100, 100});
    for (int i = 0; i < 6; ++i) p.Circle({0, 0}, 98 - i * 15, C("#FFE68A").WithAlpha(static_cast<std::uint8_t>(0x18 + i * 6)));
    return p;
}

Picture SparklePicture() {
    Picture p = Picture::Board({-30, -30}, {30, 30});
    std::vector<P> star;
    for (int i = 0; i < 8; ++i) {
        double a = i * 45 * Pi / 180, r = i % 2 ? 6 : 28;
        star.push_back({r * std::cos(a + Pi / 2), r * std::sin(a + Pi / 2)});
    }
    p.Polygon(star, White, Outline{C("#FFE070"), 2});
    return p;
}

// --- Icons -------------------------------------------------------------------------------------------
//
// 100 x 100 boards. Signs that go on buttons (retry, home, settings, sound...) are white with the
// dark ink round them, so they read on any colour; things (the grenade, guns, the chest...) are
// drawn in their own colours with the same ink outline.

const Colour Ink = C("#1E1A2E");
Outline O(double w = 5) { return {Ink, w}; }

Picture IconBoard() { return Picture::Board({-50, -50}, {50, 50}); }

// White strokes with ink under them: the polylines drawn wide in ink first, then in white.
void Sign(Picture& p, const std::vector<std::vector<P>>& strokes, double width, Cap cap = Cap::Round) {
    for (const auto& s : strokes) p.Polyline(s, width + 9, Ink, cap);
    for (const auto& s : strokes) p.Polyline(s, width, White, cap);
}

// An area sign: white with an ink outline, and a soft grey under its lower edge.
void SignShape(Picture& p, const std::vector<P>& points) { p.Polygon(points, White, O(6)); }

// A little video mark at a corner of an icon: this thing comes from watching a video.
void VideoCorner(Picture& p, P at) {
    const Hue& h = HueOf("purple");
    p.Box(at, {34, 26}, 7, h.face, O(4));
    p.Polygon({at + P{-5, -7}, at + P{8, 0}, at + P{-5, 7}}, White);
}

std::vector<P> Star(P c, double outer, double inner, int points = 5, double turn = 90) {
    std::vector<P> s;
    for (int i = 0; i < points * 2; ++i) {
        double a = (turn + 180.0 * i / points) * Pi / 180, r = i % 2 ? inner : outer;
        s.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return s;
}

Picture GrenadeIcon() {
    Picture p = IconBoard();
    const Colour body = C("#5E9E34"), dark = C("#3C6E1E"), light = C("#9CD060");
    // The pin's ring behind the lever, then the egg-shaped body with its grooves.
    p.Circle({-20, 30}, 10, std::nullopt, Outline{Ink, 9});
    p.Circle({-20, 30}, 10, std::nullopt, Outline{C("#FFD23A"), 4});
    p.Ellipse({2, -10}, {31, 35}, body, O(5));
    for (double x : {-9.0, 13.0}) p.Line({x, -38}, {x, 18}, 3, dark, Cap::Round);
    for (double y : {-22.0, 2.0}) p.Line({-26, y}, {30, y}, 3, dark, Cap::Round);
    p.Ellipse({-11, 4}, {8, 12}, light);
    // The cap and the lever down its side.
    p.Box({2, 28}, {26, 14}, 4, C("#9AA4B0"), O(4));
    p.Polygon({{12, 32}, {30, 30}, {36, 6}, {30, 6}, {24, 26}, {12, 26}}, C("#C2CAD4"), O(4));
    return p;
}

Picture RocketIcon() {
    Picture p = IconBoard();
    auto turn = p.With(Xform::Rotate(45));
    // Flame, fins, body, nose, window; drawn pointing up, turned to point up-right.
    p.Polygon({{-9, -30}, {0, -52}, {9, -30}}, C("#FFB020"), Outline{C("#FF6A1E"), 4});
    p.Polygon({{-12, -24}, {-26, -34}, {-22, -8}}, C("#3AA2FF"), O(4));
    p.Polygon({{12, -24}, {26, -34}, {22, -8}}, C("#3AA2FF"), O(4));
    p.Box({0, -4}, {28, 52}, 8, C("#F2F4F8"), O(5));
    p.Polygon({{-14, 18}, {14, 18}, {8, 34}, {0, 42}, {-8, 34}}, C("#FF4A3A"), O(5));
    p.Circle({0, 2}, 7, C("#5EC8F8"), O(3.5));
    p.Line({-8, -12}, {-8, 12}, 3, C("#FFFFFF"), Cap::Round);
    p.Box({0, -26}, {22, 6}, 2, C("#B0B8C4"));
    return p;
}

Picture GatlingIcon() {
    Picture p = IconBoard();
    auto turn = p.With(Xform::Rotate(18) * Xform::Move({2, 2}));
    const Colour steel = C("#8E99A8"), light = C("#D0D8E2"), dark = C("#4A525E");
    // Three long barrels bound by two rings, the motor block with its stripe, the carry handle
    // over it and the grip under it.
    for (double y : {-10.0, 10.0, 0.0}) p.Box({16, y}, {62, 8}, 3, y == 0 ? light : steel, O(3.5));
    for (double x : {4.0, 42.0}) p.Box({x, 0}, {8, 36}, 3, dark, O(3.5));
    p.Polygon({{-40, -8}, {-26, -8}, {-30, -34}, {-44, -34}}, C("#7A4A2A"), O(4));
    p.Box({-22, 0}, {40, 40}, 8, C("#5E6876"), O(5));
    p.Box({-22, 4}, {40, 9}, 0, C("#FFB020"));
    p.Box({-26, 12}, {20, 5}, 2.5, C("#8A96A6"));
    p.Polyline({{-36, 20}, {-32, 30}, {-12, 30}, {-8, 20}}, 6, Ink);
    return p;
}

// The fast-forward sign, for skipping a level. The skip and bullets icons sit on the HUD's video
// buttons, which carry the video badge themselves.
Picture SkipIcon() {
    Picture p = IconBoard();
    SignShape(p, {{-38, -24}, {-6, 0}, {-38, 24}});
    SignShape(p, {{-6, -24}, {26, 0}, {-6, 24}});
    p.Box({33, 0}, {9, 48}, 3, White, O(6));
    return p;
}

Picture BulletsIcon() {
    Picture p = IconBoard();
    const Colour brass = C("#FFC23C"), copper = C("#E0743A"), shade = C("#C88A1A");
    for (double x : {-22.0, 0.0, 22.0}) {
        P b{x, x == 0 ? 6.0 : 0.0};
        p.Box(b + P{0, -14}, {18, 36}, 3, brass, O(4));
        p.Polygon({b + P{-9, 4}, b + P{9, 4}, b + P{9, 12}, b + P{0, 30}, b + P{-9, 12}}, copper, O(4));
        p.Line(b + P{-4, -28}, b + P{-4, 0}, 3, C("#FFF0B0"), Cap::Round);
        p.Box(b + P{0, -30}, {20, 5}, 2, shade);
    }
    return p;
}

// A ring's part from `from` to `to` degrees (counter-clockwise), `width` wide, as one polygon.
std::vector<P> Band(P c, double radius, double width, double from, double to, int count) {
    std::vector<P> band = Arc(c, {radius + width / 2, radius + width / 2}, from, to, count);
    std::vector<P> inner = Arc(c, {radius - width / 2, radius - width / 2}, from, to, count);
    band.insert(band.end(), inner.rbegin(), inner.rend());
    return band;
}

// White shapes drawn as one sign: every ink silhouette first, then every white fill.
void SignShapes(Picture& p, const std::vector<std::vector<P>>& shapes) {
    for (const auto& s : shapes) p.Polygon(s, Ink, O(10));
    for (const auto& s : shapes) p.Polygon(s, White);
}

Picture RetryIcon() {
    Picture p = IconBoard();
    // Round the way a clock does not, the head at the right pointing up.
    const double r = 28;
    SignShapes(p, {Band({0, -2}, r, 13, 60, 360, 28), {{r - 17, -2}, {r + 17, -2}, {r, 22}}});
    return p;
}

Picture HomeIcon() {
    Picture p = IconBoard();
    SignShape(p, {{-34, -36}, {34, -36}, {34, 6}, {44, 6}, {0, 42}, {-44, 6}, {-34, 6}});
    p.Box({0, -22}, {18, 28}, 4, C("#3AA2FF"), O(4));
    p.Box({22, 28}, {9, 16}, 1, White, O(4));
    return p;
}

Picture MenuIcon() {
    Picture p = IconBoard();
    for (double y : {-24.0, 0.0, 24.0}) p.Box({0, y}, {76, 14}, 7, White, O(6));
    return p;
}

Picture SettingsIcon() {
    Picture p = IconBoard();
    std::vector<P> gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        double a = (i / 4 + (i % 4) * 0.25 - 0.125) * 2 * Pi / teeth;
        double r = i % 4 == 1 || i % 4 == 2 ? 42 : 32;
        gear.push_back({r * std::cos(a), r * std::sin(a)});
    }
    SignShape(p, gear);
    p.Circle({0, 0}, 13, C("#7A8494"), O(5));
    return p;
}

Picture ShopIcon() {
    Picture p = IconBoard();
    const Hue& h = HueOf("orange");
    // A shopping bag with its handle, a coin on its front.
    p.Polygon(Band({0, 16}, 18, 6, 0, 180, 15), C("#C8501E"), O(4));
    p.Polygon({{-36, 18}, {36, 18}, {40, -40}, {-40, -40}}, h.face, O(5));
    p.Polygon({{-32, 18}, {32, 18}, {33, 6}, {-33, 6}}, h.face.Mix(h.light, 0.6));
    p.Circle({0, -14}, 14, C("#FFC93C"), Outline{C("#8A520A"), 4});
    p.Polygon(Star({0, -14}, 7, 3), C("#E0A01E"));
    return p;
}

std::vector<P> Speaker() { return {{-40, -12}, {-24, -12}, {-2, -32}, {-2, 32}, {-24, 12}, {-40, 12}}; }

Picture SoundIcon(bool on) {
    Picture p = IconBoard();
    SignShape(p, Speaker());
    if (on) {
        SignShapes(p, {Band({-2, 0}, 19, 7, -45, 45, 9), Band({-2, 0}, 34, 7, -45, 45, 11)});
    } else {
        Sign(p, {{{14, -14}, {40, 14}}, {{14, 14}, {40, -14}}}, 8);
    }
    return p;
}

// The red slash over a sign that is off.
void Slash(Picture& p) {
    p.Line({-38, -38}, {38, 38}, 17, Ink, Cap::Round);
    p.Line({-38, -38}, {38, 38}, 8, C("#FF4A3A"), Cap::Round);
}

Picture MusicIcon(bool on) {
    Picture p = IconBoard();
    // Two beamed notes.
    const std::vector<P> beam = {{-16, 34}, {28, 44}, {28, 30}, {-16, 20}};
    for (P head : {P{-26, -28}, P{18, -18}}) {
        auto tilt = p.With(Xform::Move(head) * Xform::Rotate(20));
        p.Ellipse({0, 0}, {14, 10}, White, O(6));
    }
    Sign(p, {{{-16, -26}, {-16, 30}}, {{28, -16}, {28, 40}}}, 6, Cap::Butt);
    SignShape(p, beam);
    if (!on) Slash(p);
    return p;
}

Picture VibrationIcon(bool on) {
    Picture p = IconBoard();
    p.Box({0, 0}, {40, 70}, 8, White, O(6));
    p.Box({0, 2}, {28, 48}, 3, C("#5EC8F8"));
    p.Circle({0, -29}, 3, Ink);
    for (double side : {-1.0, 1.0})
        Sign(p, {{{side * 30, 22}, {side * 38, 12}, {side * 30, 2}, {side * 38, -8}, {side * 30, -18}}}, 5);
    if (!on) Slash(p);
    return p;
}

Picture GunsIcon() {
    Picture p = IconBoard();
    auto turn = p.With(Xform::Rotate(-8) * Xform::Move({2, 4}));
    // A chunky pistol: slide, barrel, grip, trigger guard.
    p.Polygon({{-14, -4}, {4, -4}, {8, -12}, {-4, -42}, {-26, -42}}, C("#7A4A2A"), O(5));
    p.Box({-20, -28}, {10, 10}, 2, C("#A06A3A"));
    p.Polyline({{4, -4}, {8, -18}, {18, -18}, {20, -4}}, 4, Ink);
    p.Box({2, 6}, {80, 24}, 5, C("#8E99A8"), O(5));
    p.Box({4, 12}, {72, 6}, 3, C("#C8D0DA"));
    p.Box({-34, 18}, {8, 6}, 2, Ink);
    for (double x : {14.0, 22.0, 30.0}) p.Line({x, 0}, {x, 8}, 2.5, C("#58606C"), Cap::Butt);
    return p;
}

Picture HeroesIcon() {
    Picture p = IconBoard();
    // A hero's head: a face under a helmet, a strap, a grin.
    p.Ellipse({0, -6}, {32, 34}, C("#F5C49A"), O(5));
    p.Polygon(Arc({0, 2}, {38, 36}, 0, 180, 19), C("#4F8A2E"), O(5));
    p.Box({0, 2}, {84, 10}, 5, C("#3C6E1E"), O(4));
    p.Ellipse({-12, 18}, {10, 6}, C("#7CB84A"));
    for (double x : {-12.0, 12.0}) p.Ellipse({x, -12}, {4, 5.5}, Ink);
    p.Polyline(Arc({0, -22}, {12, 8}, 200, 340, 7), 4, Ink);
    return p;
}

Picture CapsuleIcon() {
    Picture p = IconBoard();
    // The capsule machine: a glass globe of coloured balls on a red stand, a knob and a chute.
    p.Circle({0, 14}, 32, C("#D8F2FF"), O(5));
    const std::pair<P, const char*> balls[] = {{{-14, 2}, "#FF5248"}, {{10, 0}, "#3AA2FF"}, {{-2, 18}, "#FFD23A"},
                                               {{16, 20}, "#A25CFF"}, {{-17, 24}, "#5FD43B"}};
    for (auto [c, col] : balls) {
        p.Circle(c, 10, C(col), O(3));
        p.Line(c + P{-10, 0}, c + P{10, 0}, 2.5, Ink, Cap::Butt);
    }
    p.Ellipse({-14, 34}, {8, 5}, White.WithAlpha(0xD0));
    p.Polygon({{-30, -12}, {30, -12}, {34, -46}, {-34, -46}}, C("#FF4A3A"), O(5));
    p.Circle({-10, -28}, 8, C("#FFD23A"), O(4));
    p.Line({-15, -28}, {-5, -28}, 3, Ink, Cap::Butt);
    p.Box({14, -32}, {16, 12}, 3, Ink);
    return p;
}

Picture TasksIcon() {
    Picture p = IconBoard();
    // A clipboard with a list, the first two lines ticked.
    p.Box({0, -4}, {70, 86}, 8, C("#B07A44"), O(5));
    p.Box({0, -8}, {56, 70}, 3, White);
    p.Box({0, 38}, {30, 14}, 4, C("#9AA4B0"), O(4));
    for (int i = 0; i < 3; ++i) {
        double y = 16 - i * 22.0;
        p.Line({0, y}, {20, y}, 5, C("#9AA8BE"), Cap::Round);
        if (i < 2) p.Polyline({{-22, y}, {-16, y - 6}, {-6, y + 6}}, 5, C("#3CB82A"));
        else p.Box({-15, y}, {11, 11}, 2, std::nullopt, Outline{C("#9AA8BE"), 3});
    }
    return p;
}

Picture SignInIcon() {
    Picture p = IconBoard();
    // A calendar page with a gift's star on today.
    p.Box({0, -6}, {80, 76}, 10, White, O(5));
    p.Box({0, 22}, {76, 20}, 8, C("#FF5248"));
    p.Box({0, 14}, {76, 6}, 0, C("#FF5248"));
    for (double x : {-20.0, 20.0}) p.Box({x, 34}, {8, 20}, 4, C("#9AA4B0"), O(3.5));
    p.Polygon(Star({0, -16}, 20, 9), C("#FFC21F"), O(4));
    return p;
}

// One coin of a stack, seen a little from above.
void StackCoin(Picture& p, P c) {
    p.Ellipse(c + P{0, -4}, {24, 10}, C("#C8860E"), O(4));
    p.Ellipse(c, {24, 10}, C("#FFC93C"), O(4));
    p.Ellipse(c, {15, 5.5}, std::nullopt, Outline{C("#E0A01E"), 2.5});
}

Picture FreeCoinsIcon() {
    Picture p = IconBoard();
    for (double y : {-34.0, -24.0, -14.0}) StackCoin(p, {-16, y});
    for (double y : {-34.0, -24.0}) StackCoin(p, {18, y});
    p.Circle({8, 14}, 24, C("#FFC93C"), Outline{C("#8A520A"), 5});
    p.Circle({8, 14}, 16, std::nullopt, Outline{C("#E0A01E"), 3});
    p.Polygon(Star({8, 14}, 10, 4.5), C("#E8A21E"));
    p.Polygon(Star({-30, 30}, 10, 3, 4), White, Outline{C("#FFE070"), 2});
    VideoCorner(p, {28, -32});
    return p;
}

Picture FragmentIcon(const Hue& h) {
    Picture p = IconBoard();
    // A puzzle piece in the rarity's colour: knobs on its top and right, outlined as one.
    const std::vector<std::pair<P, double>> knobs = {{{-2, 30}, 11}, {{30, -2}, 11}};
    auto piece = [&](std::optional<Colour> fill, std::optional<Outline> o) {
        for (auto [c, r] : knobs) p.Circle(c, r, fill, o);
        p.Box({-2, -2}, {56, 56}, 8, fill, o);
    };
    piece(Ink, Outline{Ink, 10});
    piece(h.face, std::nullopt);
    p.Box({-8, 6}, {30, 12}, 6, h.face.Mix(h.light, 0.6));
    p.Circle({-6, 32}, 4, h.face.Mix(h.light, 0.7));
    p.Polygon({{-20, -24}, {8, -24}, {22, -12}}, h.lip);
    p.Polygon(Star({34, 34}, 11, 4, 4), White, Outline{h.light, 2});
    return p;
}

Picture LockIcon() {
    Picture p = IconBoard();
    p.Polygon(Band({0, 8}, 21, 10, 0, 180, 15), C("#B8C0CC"), O(5));
    p.Box({0, -14}, {64, 50}, 9, C("#FFC21F"), O(5));
    p.Box({0, -2}, {54, 10}, 5, C("#FFE88A"));
    p.Circle({0, -14}, 7, Ink);
    p.Polygon({{-4, -16}, {4, -16}, {6, -30}, {-6, -30}}, Ink);
    return p;
}

Picture CheckIcon() {
    Picture p = IconBoard();
    p.Circle({0, -3}, 42, C("#2F9A1F"), O(5));
    p.Circle({0, 1}, 38, C("#5FD43B"));
    Sign(p, {{{-20, 0}, {-6, -16}, {22, 16}}}, 11);
    return p;
}

Picture ChestPart(bool lid) {
    // The chapter box in two parts that meet at y = 0 on one board's width: the base below, the
    // lid above with its hinge at the back edge (the picture's bottom-left corner), so turning the
    // lid's RectTransform about a pivot of (0, 0) opens it.
    const Colour wood = C("#C0562E"), woodDark = C("#8A3A20"), gold = C("#FFC93C"), goldLight = C("#FFF2B8");
    if (lid) {
        Picture p = Picture::Board({-60, 0}, {60, 52});
        std::vector<P> dome = Arc({0, 6}, {56, 42}, 0, 180, 25);
        p.Polygon(dome, wood.Mix(C("#FFFFFF"), 0.06), O(5));
        p.Polyline(Arc({0, 6}, {44, 30}, 25, 155, 13), 3, woodDark);
        p.Polyline(Arc({0, 6}, {50, 36}, 115, 160, 7), 4, wood.Lighter(0.35));
        for (double x : {-32.0, 32.0}) {
            std::vector<P> strap = {{x - 7, 6}, {x + 7, 6}};
            for (int i = 0; i <= 4; ++i) {
                double sx = x + 7 - i * 3.5, t = sx / 56;
                strap.push_back({sx, 6 + 42 * std::sqrt(std::max(0.0, 1 - t * t))});
            }
            p.Polygon(strap, gold, O(3));
        }
        p.Box({0, 6}, {116, 11}, 3, gold, O(3));
        p.Line({-52, 8}, {52, 8}, 2.5, goldLight, Cap::Round);
        return p;
    }
    Picture p = Picture::Board({-60, -62}, {60, 6});
    p.Ellipse({0, -58}, {54, 6}, Shadow);
    p.Box({0, -28}, {112, 60}, 7, wood, O(5));
    for (double y : {-16.0, -38.0}) p.Line({-50, y}, {50, y}, 3, woodDark, Cap::Butt);
    for (double x : {-32.0, 32.0}) {
        p.Box({x, -28}, {14, 60}, 0, gold, O(3));
        p.Line({x - 3, -54}, {x - 3, -4}, 2.5, goldLight, Cap::Butt);
    }
    p.Box({0, -12}, {28, 30}, 6, gold, O(3));
    p.Circle({0, -9}, 4.5, Ink);
    p.Polygon({{-2.2, -10}, {2.2, -10}, {3.5, -21}, {-3.5, -21}}, Ink);
    return p;
}

// --- The title -----------------------------------------------------------------------------------

Picture LogoPicture() {
    // The game's name in our stroke capitals, warm and outlined, over the zigzag of a bouncing
    // shot that ends in a bullet: the loading screen's and the menu's title.
    constexpr double unit = 12, gap = 2.1;
    double width = 0;
    StrokeFont::Strokes strokes = StrokeFont::Line("RICOCHET", gap, &width);
    for (auto& st : strokes)
        for (P& q : st) q = P{(q.x - width / 2) * unit, (q.y - 3) * unit};
    const double fillWidth = 1.75 * unit, outlineWidth = fillWidth + 10;
    Picture p = Picture::Fitted(4);
    const double half = width / 2 * unit;
    // The shot's path behind the word: from the left, off the top, off the bottom, out right.
    const std::vector<P> path = {{-half - 40, -70}, {-half * 0.45, 62}, {half * 0.2, -62}, {half * 0.75, 58}, {half + 52, 8}};
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        P a = path[i], b = path[i + 1];
        for (int k = 0; k < 8; ++k) {
            double t0 = k / 8.0 + 0.02, t1 = t0 + 0.07;
            p.Line(a + (b - a) * t0, a + (b - a) * t1, 9, C("#FFFBE0"), Cap::Round);
        }
    }
    for (std::size_t i = 1; i + 1 < path.size(); ++i) p.Polygon(Star(path[i], 20, 7, 4, 0), C("#FFE070"), Outline{C("#FF9C1A"), 3});
    {
        P tip = path.back(), from = path[path.size() - 2];
        double angle = std::atan2(tip.y - from.y, tip.x - from.x) * 180 / Pi;
        auto turn = p.With(Xform::Move(tip) * Xform::Rotate(angle));
        auto big = p.With(Xform::Scaled(1.6));
        p.Box({-6, 0}, {22, 14}, 3, C("#FFC23C"), O(3));
        p.Polygon({{5, -7}, {12, -7}, {20, 0}, {12, 7}, {5, 7}}, C("#E0743A"), O(3));
    }
    for (const auto& st : strokes) {
        std::vector<P> down = st;
        for (P& q : down) q.y -= 7;
        p.Polyline(down, outlineWidth, C("#0A1230"));
    }
    for (const auto& st : strokes) p.Polyline(st, outlineWidth, Navy);
    auto shifted = [](std::vector<P> st, double dy) {
        for (P& q : st) q.y += dy;
        return st;
    };
    for (const auto& st : strokes) p.Polyline(st, fillWidth, C("#FF8A1A"));
    for (const auto& st : strokes) p.Polyline(shifted(st, 2.5), fillWidth - 6, C("#FFC23A"));
    for (const auto& st : strokes) p.Polyline(shifted(st, 5), fillWidth - 13, C("#FFF0A0"));
    return p;
}

// The steps of a level's progress along the HUD's top: done, to come, and the one being played.
Picture StepPicture(int state) {
    Picture p = Picture::Board({-14, -14}, {14, 14});
    if (state == 0) {
        p.Box({0, 0}, {24, 24}, 7, C("#0E1A3A99"), Outline{C("#FFFFFF50"), 2.5});
        return p;
    }
    const Hue& h = HueOf(state == 1 ? "green" : "yellow");
    p.Box({0, -1}, {24, 24}, 7, h.lip, Outline{h.ink, 3});
    p.Box({0, 1}, {21, 19}, 6, h.face);
    p.Box({0, 5}, {16, 6}, 3, h.face.Mix(h.light, 0.6));
    return p;
}

// --- Tabs, rarity cards, toggles -------------------------------------------------------------------

Picture TabPicture(bool on) {
    // A tab over a panel's top edge: rounded above, square below where it meets the panel.
    Picture p = Picture::Board({-70, -34}, {70, 34});
    const Hue& h = HueOf(on ? "orange" : "blue");
    Colour face = on ? h.face : h.face.Darker(0.25);
    // Round above, square below: each outline a polygon, so nothing curves where the tab stretches.
    auto shape = [](double half, double top, double r) {
        std::vector<P> s = {{-half, -34}, {half, -34}};
        Append(s, Arc({half - r, top - r}, {r, r}, 0, 90, 7));
        Append(s, Arc({-half + r, top - r}, {r, r}, 90, 180, 7));
        return s;
    };
    p.Polygon(shape(66, 30, 22), h.ink);
    p.Polygon(shape(62, 26, 18), face);
    p.Box({0, 16}, {110, 14}, 7, face.Mix(h.light, on ? 0.55 : 0.25));
    return p;
}

Picture RarityCardPicture(const Hue& h) {
    // An item's card in a collection: a frame in the rarity's colour round a lit well.
    Picture p = Picture::Board({-60, -70}, {60, 70});
    SoftShadow(p, {0, -5}, {112, 130}, 22, 3, C("#1A2A5040"));
    p.Box({0, 0}, {114, 134}, 22, h.lip, Outline{h.ink, 5});
    p.Box({0, 3}, {112, 126}, 21, h.face);
    p.Box({0, 2}, {96, 110}, 14, h.face.Mix(h.light, 0.45));
    p.Box({0, 44}, {84, 14}, 7, White.WithAlpha(0x70));
    return p;
}

Picture TogglePicture(bool on) {
    // A switch: a pill trough, its knob at the right and green when on, at the left and grey off.
    Picture p = Picture::Board({-50, -28}, {50, 28});
    const Hue& h = HueOf(on ? "green" : "grey");
    p.Box({0, -2}, {96, 50}, 25, Shadow);
    p.Box({0, 0}, {94, 48}, 24, h.lip, Outline{h.ink, 4});
    p.Box({0, 3}, {86, 38}, 19, h.face);
    P knob{on ? 24.0 : -24.0, 0};
    p.Circle(knob + P{0, -3}, 21, Shadow);
    p.Circle(knob, 20, White, Outline{h.ink, 4});
    p.Ellipse(knob + P{-5, 7}, {8, 5}, C("#FFFFFF"));
    p.Circle(knob + P{0, -2}, 16, std::nullopt, Outline{C("#DDE3EA"), 3});
    return p;
}

Picture HandIcon() {
    // The tutorial's pointing hand: a gloved finger up, drawn at an angle.
    Picture p = IconBoard();
    auto tilt = p.With(Xform::Rotate(-15) * Xform::Move({4, -2}));
    const Colour glove = White, shade = C("#D8DEE8");
    p.Box({-4, 22}, {18, 52}, 9, glove, O(5));
    for (double x : {12.0, 26.0}) p.Box({x, -4}, {16, 34}, 8, glove, O(5));
    p.Box({6, -20}, {52, 44}, 14, glove, O(5));
    p.Box({-26, -10}, {22, 16}, 8, glove, O(5));
    p.Box({6, -20}, {44, 36}, 12, glove);
    p.Box({-4, 22}, {10, 44}, 5, glove);
    p.Line({-2, -6}, {20, -6}, 3, shade, Cap::Round);
    p.Box({8, -44}, {40, 12}, 4, C("#3AA2FF"), O(4));
    return p;
}

} // namespace

// A capsule ball: the top half in its colour, the bottom half white, a seam and a shine.
Picture CapsuleBallPicture(const Hue& h) {
    Picture p = Picture::Board({-50, -50}, {50, 50});
    p.Circle({0, -3}, 44, Shadow);
    p.Circle({0, 0}, 44, White, O(5));
    p.Polygon(Arc({0, 0}, {44, 44}, 0, 180, 24), h.face, O(5));
    p.Polygon(Arc({0, 4}, {30, 26}, 20, 160, 12), h.light.WithAlpha(0x90));
    p.Line({-44, 0}, {44, 0}, 6, Ink, Cap::Butt);
    p.Ellipse({-16, 24}, {10, 6}, White.WithAlpha(0xD0));
    p.Ellipse({14, -22}, {14, 6}, C("#D6DEE8"));
    return p;
}

// The capsule machine's body in its capsule's colour: a glass globe on a stand, the coin plate
// and the chute's mouth. The balls inside and the knob are drawn over it.
Picture CapsuleMachinePicture(const Hue& h) {
    Picture p = Picture::Board({-210, -280}, {210, 280});
    SoftShadow(p, {0, -262}, {360, 24}, 12);
    // The stand.
    p.Polygon({{-150, -60}, {150, -60}, {178, -262}, {-178, -262}}, h.face, O(7));
    p.Polygon({{-150, -60}, {150, -60}, {154, -88}, {-154, -88}}, h.light);
    p.Polygon({{-172, -232}, {172, -232}, {178, -262}, {-178, -262}}, h.lip);
    p.Box({0, -64}, {316, 26}, 12, h.lip, O(6));
    // The chute's mouth, where the ball comes out.
    p.Box({0, -196}, {150, 64}, 20, NavyInk, O(6));
    p.Box({0, -212}, {126, 22}, 10, C("#26355E"));
    // The coin plate beside the knob.
    p.Box({-104, -124}, {46, 60}, 10, C("#F2F4F8"), O(5));
    p.Box({-104, -124}, {10, 34}, 4, Ink);
    // The globe.
    p.Circle({0, 100}, 176, C("#D8F2FF").WithAlpha(0x70), O(8));
    p.Polygon(Arc({0, 100}, {150, 150}, 110, 160, 10), White.WithAlpha(0x40));
    p.Ellipse({-84, 190}, {34, 20}, White.WithAlpha(0xB0));
    // The lid.
    p.Box({0, 270}, {120, 26}, 12, h.lip, O(6));
    return p;
}

// The globe's heap of balls, which tumbles while the machine runs.
Picture CapsuleBallsPicture() {
    Picture p = Picture::Board({-170, -170}, {170, 170});
    const std::pair<P, const char*> balls[] = {
        {{-92, -96}, "green"}, {{-4, -118}, "blue"}, {{86, -92}, "purple"}, {{-120, -10}, "red"},
        {{-40, -40}, "gold"},  {{44, -30}, "green"}, {{118, -4}, "blue"},   {{-70, 54}, "purple"},
        {{10, 44}, "red"},     {{84, 70}, "gold"},   {{-16, 118}, "blue"},
    };
    for (auto [c, name] : balls) {
        const Hue& h = HueOf(name);
        p.Circle(c, 38, White, O(4));
        p.Polygon(Arc(c, {38, 38}, 0, 180, 18), h.face, O(4));
        p.Line(c + P{-38, 0}, c + P{38, 0}, 5, Ink, Cap::Butt);
        p.Ellipse(c + P{-12, 20}, {8, 5}, White.WithAlpha(0xC0));
    }
    return p;
}

// The machine's knob: a gold dial with a grip across it.
Picture CapsuleKnobPicture() {
    Picture p = Picture::Board({-50, -50}, {50, 50});
    p.Circle({0, -3}, 44, Shadow);
    p.Circle({0, 0}, 44, C("#FFC21F"), O(6));
    p.Circle({0, 0}, 32, C("#FFEC8A"));
    p.Box({0, 0}, {78, 22}, 10, C("#D0860A"), O(5));
    p.Circle({0, 0}, 8, Ink);
    return p;
}

// A pile of coins for a duplicate turned into coins: `rows` stacks, drawn `scale` times the
// size of the smallest pile (the larger ones are shown scaled down).
Picture CoinPilePicture(int stacks, double scale) {
    const double w = 60 * scale, hgt = 50 * scale;
    Picture p = Picture::Board({-w, -hgt}, {w, hgt});
    const double r = 17 * scale, step = 7 * scale;
    for (int s = 0; s < stacks; ++s) {
        const double x = (s - (stacks - 1) / 2.0) * 26 * scale;
        const int height = 3 + (s % 2 == 0 ? 2 : 0) + stacks - std::abs(s - stacks / 2);
        for (int i = 0; i < height; ++i) {
            const P c{x, -hgt + 14 * scale + i * step};
            p.Ellipse(c + P{0, -3 * scale}, {r, r * 0.42}, C("#C8860E"), Outline{Ink, 3 * scale});
            p.Ellipse(c, {r, r * 0.42}, C("#FFC93C"), Outline{Ink, 3 * scale});
        }
    }
    p.Polygon(Star({w * 0.62, hgt * 0.55}, 9 * scale, 3 * scale, 4), White, Outline{C("#FFE070"), 1.5 * scale});
    return p;
}

const std::vector<std::string>& ButtonColours() {
    static const std::vector<std::string> colours = {"green", "orange", "yellow", "blue", "red", "purple", "grey"};
    return colours;
}

const std::vector<std::string>& BarColours() {
    static const std::vector<std::string> colours = {"green", "yellow", "orange", "blue", "red", "purple"};
    return colours;
}

const std::vector<std::string>& FragmentColours() {
    static const std::vector<std::string> colours = {"green", "blue", "purple", "gold", "red"};
    return colours;
}

std::vector<KitPicture> KitPictures() {
    std::vector<KitPicture> kit;
    for (const std::string& c : ButtonColours()) {
        const Hue& h = HueOf(c);
        std::string use = c == "grey" ? "a disabled button" : c + " button";
        kit.push_back({"UI/Kit/button_" + c, ButtonPicture(h, false), ButtonBorder, use});
        kit.push_back({"UI/Kit/button_" + c + "_pressed", ButtonPicture(h, true), ButtonBorder, use + ", held down"});
    }
    auto cross = [](Picture& p, const Hue& h) {
        InkedLines(p, {{{-14, -11}, {14, 17}}, {{-14, 17}, {14, -11}}}, 10, h.ink);
    };
    auto arrow = [](Picture& p, const Hue& h) {
        InkedLines(p, {{{-16, 3}, {16, 3}}, {{-16, 3}, {-3, 17}}, {{-16, 3}, {-3, -11}}}, 10, h.ink);
    };
    kit.push_back({"UI/Kit/button_close", RoundButton(HueOf("red"), cross), {},
                   "close a dialog (drawn whole, about 90 canvas units)"});
    kit.push_back({"UI/Kit/button_back", RoundButton(HueOf("blue"), arrow), {}, "back to the screen before (drawn whole)"});
    for (const char* c : {"blue", "green", "orange", "red", "purple", "grey"})
        kit.push_back({std::string("UI/Kit/button_round_") + c, RoundButton(HueOf(c), [](Picture&, const Hue&) {}), {},
                       "a round button for a sign icon (drawn whole)"});
    kit.push_back({"UI/Kit/tab_on", TabPicture(true), {26, 0, 26, 30}, "the chosen tab over a panel"});
    kit.push_back({"UI/Kit/tab_off", TabPicture(false), {26, 0, 26, 30}, "a tab not chosen"});
    for (const std::string& c : FragmentColours())
        kit.push_back({"UI/Kit/card_" + c, RarityCardPicture(HueOf(c)), {30, 34, 30, 34}, "an item's card in its rarity's colour"});
    kit.push_back({"UI/Kit/toggle_on", TogglePicture(true), {}, "a settings switch, on (drawn whole)"});
    kit.push_back({"UI/Kit/toggle_off", TogglePicture(false), {}, "a settings switch, off (drawn whole)"});
    kit.push_back({"UI/Kit/panel", PanelPicture(), {52, 56, 52, 52}, "a dialog's body: blue frame, cream inside"});
    kit.push_back({"UI/Kit/panel_dark", PanelDarkPicture(), {30, 30, 30, 30}, "a translucent navy group over the play field"});
    kit.push_back({"UI/Kit/card", CardPicture(), {30, 36, 30, 36}, "a white card: list rows, item slots"});
    kit.push_back({"UI/Kit/inset", InsetPicture(), {24, 24, 24, 24}, "a sunken well inside a panel"});
    for (const char* c : {"blue", "orange", "purple"})
        kit.push_back({std::string("UI/Kit/titlebar_") + c, TitleBarPicture(HueOf(c)), {30, 34, 30, 34}, "a panel's title plate"});
    for (const char* c : {"red", "blue", "gold", "green"})
        kit.push_back({std::string("UI/Kit/ribbon_") + c, RibbonPicture(HueOf(c)), {76, 0, 76, 0}, "a ribbon banner for a title"});
    kit.push_back({"UI/Kit/badge_dot", DotPicture(), {}, "the red \"new\" dot (drawn whole)"});
    kit.push_back({"UI/Kit/badge_count", CountBadgePicture(), {24, 24, 24, 24}, "a red count badge for a number"});
    kit.push_back({"UI/Kit/bar_frame", BarFramePicture(), {28, 24, 28, 24}, "a bar's trough; its fill sits 6 units inside"});
    for (const std::string& c : BarColours())
        kit.push_back({"UI/Kit/bar_fill_" + c, BarFillPicture(HueOf(c)), {16, 16, 16, 16}, "a bar's fill (Sliced, fillAmount shortens it)"});
    kit.push_back({"UI/Kit/pill", PillPicture(), {32, 28, 32, 28}, "a currency pill: icon over its left end, \"+\" at its right"});
    kit.push_back({"UI/Kit/pill_plus", PlusPicture(), {}, "the \"+\" of a currency pill (drawn whole)"});
    kit.push_back({"UI/Kit/reward_plate", RewardPlatePicture(), {20, 20, 20, 20}, "the strip under a video button with its reward"});
    kit.push_back({"UI/Kit/dim", DimPicture(), {}, "the dim backdrop behind a dialog, stretched over the screen"});
    kit.push_back({"UI/Kit/rays", RaysPicture(), {}, "the burst of rays behind a reward"});
    kit.push_back({"UI/Kit/glow", GlowPicture(), {}, "a soft round glow"});
    kit.push_back({"UI/Kit/sparkle", SparklePicture(), {}, "a twinkle over something shiny"});
    kit.push_back({"UI/Kit/chest_base", ChestPart(false), {}, "the chapter box's body; its lid's bottom edge goes 6 units below its top"});
    kit.push_back({"UI/Kit/chest_lid", ChestPart(true), {}, "the chapter box's lid, hinge at its bottom-left"});
    kit.push_back({"UI/Kit/logo", LogoPicture(), {}, "the game's title: the loading screen, the menu"});
    kit.push_back({"UI/Kit/step_off", StepPicture(0), {}, "a level-progress step still to come"});
    kit.push_back({"UI/Kit/step_on", StepPicture(1), {}, "a level-progress step done"});
    kit.push_back({"UI/Kit/step_current", StepPicture(2), {}, "the level-progress step being played"});
    for (const std::string& c : FragmentColours())
        kit.push_back({"UI/Kit/capsule_ball_" + c, CapsuleBallPicture(HueOf(c)), {}, "a capsule ball of a draw's colour"});
    kit.push_back({"UI/Kit/capsule_machine_hero", CapsuleMachinePicture(HueOf("red")), {}, "the hero capsule machine's body"});
    kit.push_back({"UI/Kit/capsule_machine_gun", CapsuleMachinePicture(HueOf("blue")), {}, "the gun capsule machine's body"});
    kit.push_back({"UI/Kit/capsule_balls", CapsuleBallsPicture(), {}, "the balls heaped in the machine's globe"});
    kit.push_back({"UI/Kit/capsule_knob", CapsuleKnobPicture(), {}, "the machine's knob, turned by a draw"});
    kit.push_back({"UI/Kit/coin_pile_small", CoinPilePicture(2, 1), {}, "a duplicate's coins, below gold"});
    kit.push_back({"UI/Kit/coin_pile_large", CoinPilePicture(3, 2.5), {}, "a duplicate's coins, gold and red (shown at 0.4)"});
    kit.push_back({"UI/Kit/coin_pile_huge", CoinPilePicture(4, 3.3), {}, "the largest coin pile (shown at 0.3)"});
    return kit;
}

std::vector<KitPicture> KitIcons() {
    std::vector<KitPicture> icons;
    {
        Picture p = Picture::Board({-50, -40}, {50, 40});
        VideoMark(p, {0, 0}, 60, HueOf("purple"));
        icons.push_back({"UI/Icons/video", p, {}, "the rewarded-video mark: a play triangle on a screen"});
    }
    auto add = [&](const std::string& name, Picture p, const std::string& use) { icons.push_back({"UI/Icons/" + name, p, {}, use}); };
    add("grenade", GrenadeIcon(), "the grenade gun's button");
    add("rocket", RocketIcon(), "the rocket gun's button");
    add("gatling", GatlingIcon(), "the gatling gun's button");
    add("video_skip", SkipIcon(), "skip the level by a video");
    add("video_bullets", BulletsIcon(), "more bullets by a video");
    add("retry", RetryIcon(), "play the level again (white sign)");
    add("home", HomeIcon(), "back to the menu (white sign)");
    add("menu", MenuIcon(), "the pause / menu list (white sign)");
    add("settings", SettingsIcon(), "settings (white sign)");
    add("shop", ShopIcon(), "the shop");
    add("sound_on", SoundIcon(true), "sound effects on (white sign)");
    add("sound_off", SoundIcon(false), "sound effects off (white sign)");
    add("music_on", MusicIcon(true), "music on (white sign)");
    add("music_off", MusicIcon(false), "music off (white sign, red slash)");
    add("vibration_on", VibrationIcon(true), "vibration on");
    add("vibration_off", VibrationIcon(false), "vibration off (red slash)");
    add("guns", GunsIcon(), "the guns collection");
    add("heroes", HeroesIcon(), "the heroes collection");
    add("capsule", CapsuleIcon(), "the capsule machine");
    add("tasks", TasksIcon(), "the daily tasks");
    add("signin", SignInIcon(), "the daily sign-in calendar");
    add("free_coins", FreeCoinsIcon(), "free coins for a video");
    for (const std::string& c : FragmentColours())
        add("fragment_" + c, FragmentIcon(HueOf(c)), "a " + c + " fragment (rarity colour)");
    add("hand", HandIcon(), "the tutorial's pointing hand");
    add("lock", LockIcon(), "locked");
    add("check", CheckIcon(), "done, claimed");
    return icons;
}

} // namespace art
