#include "UiKitArt.h"

#include <cmath>
#include <map>
#include <stdexcept>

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
    if (!pressed) SoftShadow(p, {0, -8}, {152, 96}, 34);
    else SoftShadow(p, {0, -6}, {150, 90}, 33, 2);
    p.Box({0, 2 - drop / 2}, {150, 96 - drop}, 32, h.lip, Outline{h.ink, 5});
    Colour face = pressed ? h.face.Darker(0.06) : h.face;
    p.Box({0, 8 - drop}, {145, 82}, 28, face);
    p.Box({0, 31 - drop}, {133, 30}, 15, face.Mix(h.light, pressed ? 0.35 : 0.55));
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
    SoftShadow(p, {0, -8}, {188, 184}, 40);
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
    p.Box({0, 3}, {112, 104}, 22, White, Outline{C("#B4C4DE"), 3});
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
    p.Box({0, 4}, {170, 50}, 20, h.face);
    p.Box({0, 17}, {158, 18}, 9, h.face.Mix(h.light, 0.5));
    return p;
}

// --- Ribbons ---------------------------------------------------------------------------------------
//
// A band with forked tails folded behind it. The tails and folds live in the 70-unit ends; the
// band between stretches.

Picture RibbonPicture(const Hue& h) {
    Picture p = Picture::Board({-160, -46}, {160, 46});
    Colour back = h.lip.Darker(0.15), ink = h.ink;
    Outline o{ink, 4};
    for (double side : {-1.0, 1.0}) {
        auto s = [side](P q) { return P{q.x * side, q.y}; };
        // The tail: a forked end behind the band, lower than it.
        p.Polygon({s({-112, 14}), s({-156, 14}), s({-138, -9}), s({-156, -32}), s({-112, -32})}, back, o);
        // The fold: where the band turns back into the tail.
        p.Polygon({s({-118, -20}), s({-94, -20}), s({-94, -34})}, back.Darker(0.3), o);
    }
    p.Box({0, 2}, {196, 48}, 4, h.face, o);
    p.Box({0, 16}, {188, 10}, 3, h.face.Mix(h.light, 0.6));
    p.Line({-92, -16}, {92, -16}, 3, h.lip, Cap::Butt);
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

} // namespace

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
    kit.push_back({"UI/Kit/button_close", RoundButton(HueOf("red"),
                                                      [](Picture& p, const Hue& h) {
                                                          InkedLines(p, {{{-14, -11}, {14, 17}}, {{-14, 17}, {14, -11}}}, 10, h.ink);
                                                      }),
                   {}, "close a dialog (drawn whole, about 90 canvas units)"});
    kit.push_back({"UI/Kit/button_back", RoundButton(HueOf("blue"),
                                                     [](Picture& p, const Hue& h) {
                                                         InkedLines(p, {{{-16, 3}, {16, 3}}, {{-16, 3}, {-3, 17}}, {{-16, 3}, {-3, -11}}}, 10, h.ink);
                                                     }),
                   {}, "back to the screen before (drawn whole)"});
    kit.push_back({"UI/Kit/panel", PanelPicture(), {52, 56, 52, 52}, "a dialog's body: blue frame, cream inside"});
    kit.push_back({"UI/Kit/panel_dark", PanelDarkPicture(), {30, 30, 30, 30}, "a translucent navy group over the play field"});
    kit.push_back({"UI/Kit/card", CardPicture(), {28, 32, 28, 28}, "a white card: list rows, item slots"});
    kit.push_back({"UI/Kit/inset", InsetPicture(), {24, 24, 24, 24}, "a sunken well inside a panel"});
    for (const char* c : {"blue", "orange", "purple"})
        kit.push_back({std::string("UI/Kit/titlebar_") + c, TitleBarPicture(HueOf(c)), {30, 34, 30, 34}, "a panel's title plate"});
    for (const char* c : {"red", "blue", "gold", "green"})
        kit.push_back({std::string("UI/Kit/ribbon_") + c, RibbonPicture(HueOf(c)), {72, 0, 72, 0}, "a ribbon banner for a title"});
    kit.push_back({"UI/Kit/badge_dot", DotPicture(), {}, "the red \"new\" dot (drawn whole)"});
    kit.push_back({"UI/Kit/badge_count", CountBadgePicture(), {24, 24, 24, 24}, "a red count badge for a number"});
    kit.push_back({"UI/Kit/bar_frame", BarFramePicture(), {24, 24, 24, 24}, "a bar's trough; its fill sits 6 units inside"});
    for (const std::string& c : BarColours())
        kit.push_back({"UI/Kit/bar_fill_" + c, BarFillPicture(HueOf(c)), {16, 16, 16, 16}, "a bar's fill (Sliced, fillAmount shortens it)"});
    kit.push_back({"UI/Kit/pill", PillPicture(), {28, 28, 28, 28}, "a currency pill: icon over its left end, \"+\" at its right"});
    kit.push_back({"UI/Kit/pill_plus", PlusPicture(), {}, "the \"+\" of a currency pill (drawn whole)"});
    kit.push_back({"UI/Kit/reward_plate", RewardPlatePicture(), {20, 20, 20, 20}, "the strip under a video button with its reward"});
    kit.push_back({"UI/Kit/dim", DimPicture(), {}, "the dim backdrop behind a dialog, stretched over the screen"});
    kit.push_back({"UI/Kit/rays", RaysPicture(), {}, "the burst of rays behind a reward"});
    kit.push_back({"UI/Kit/glow", GlowPicture(), {}, "a soft round glow"});
    kit.push_back({"UI/Kit/sparkle", SparklePicture(), {}, "a twinkle over something shiny"});
    return kit;
}

std::vector<KitPicture> KitIcons() {
    std::vector<KitPicture> icons;
    {
        Picture p = Picture::Board({-50, -40}, {50, 40});
        VideoMark(p, {0, 0}, 60, HueOf("purple"));
        icons.push_back({"UI/Icons/video", p, {}, "the rewarded-video mark: a play triangle on a screen"});
    }
    return icons;
}

} // namespace art
