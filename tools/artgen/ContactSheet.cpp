/*
 * Draws pictures already written as ".vec.json" files onto PNG sheets for looking over by eye: a
 * plain grid, a fixed layout of the interface kit, and characters posed on their rig. Each sheet
 * loads from the asset root, draws into a headless renderer between BeginFrame and EndFrame, then
 * saves a screenshot; the result is an empty string on success and an error text otherwise. The
 * grid and the rigs give up at the first picture that fails to load, while the kit draws on and
 * reports at the end, and in both cases no PNG is saved. The grid and the rigs place things in
 * y-up pixels and flip them with YUp(), whereas the kit counts pixels down from the top left.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "BodyPlan.h"
#include "UiKitArt.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/VectorPicture.h"
#include "engine/ui/NineSlice.h"

namespace art {
namespace {

using eng::Affine2;
using eng::Vec2;

// Maps a picture's own units (origin at the artboard's bottom-left) to its pivot's frame.
Affine2 FromArtboard(const eng::VectorPicture& pic) {
    // The pivot is stored as a fraction of the size, so it is scaled to picture units first: a 100
    // x 60 picture with pivot (0.5, 0.5) is shifted by (-50, -30), which brings its pivot to the
    // origin.
    Vec2 pivot{pic.Pivot().x * pic.Size().x, pic.Pivot().y * pic.Size().y};
    return Affine2::Translate(-pivot);
}

// Covers the whole sheet with opaque squares in two greys, so that both light and dark art stand
// out and transparent areas show. It has to run before the pictures, or it would paint over them.
void Checker(eng::Renderer& r, int columns, int rows, int cell) {
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            bool dark = (x + y) % 2 == 0;
            r.FillRect({static_cast<float>(x * cell), static_cast<float>(y * cell), static_cast<float>(cell), static_cast<float>(cell)},
                       dark ? eng::Color::Bytes(150, 160, 170) : eng::Color::Bytes(190, 200, 210));
        }
}

// Bottom-left corner of a cell, in y-up pixels.
Vec2 CellOrigin(int index, int columns, int rows, int cell) {
    // Cells fill left to right from the top row, but y grows upwards here, so the row is counted
    // from the bottom. With 4 columns, 3 rows and 100-pixel cells, index 5 is column 1 of the
    // second row and gives (100, 100).
    return {static_cast<float>(index % columns * cell), static_cast<float>((rows - 1 - index / columns) * cell)};
}

// One column of the rig sheet. A part that `angles` leaves out keeps its rest angle of 0, and
// `skin` is the suffix of the part files, "00" or "01".
struct Pose {
    std::string skin;
    std::map<std::string, float> angles; // degrees about each part's joint
    bool gun = false, dead = false;
};

} // namespace

std::string ContactSheet::Pictures(const std::filesystem::path& assetDir, const std::vector<std::string>& paths,
                                   const std::string& png, int columns, int cell) {
    // Rounds up, so 9 paths in 4 columns make (9 + 3) / 4 = 3 rows. The minimum of 1 keeps the
    // image from having no height when `paths` is empty; `columns` must not be 0.
    int rows = std::max(1, (static_cast<int>(paths.size()) + columns - 1) / columns);
    auto r = eng::Renderer::Headless(columns * cell, rows * cell);
    r->BeginFrame(eng::Color::Black());
    Checker(*r, columns, rows, cell);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        eng::VectorPicture pic;
        try {
            pic = eng::VectorPicture::Load((assetDir / (paths[i] + ".vec.json")).string());
        } catch (const std::exception& e) {
            return e.what();
        }
        // The longer side fills the cell less 12 pixels, 6 at each end, and the shape is kept: in
        // a 200-pixel cell a 100 x 50 picture is scaled by 1.88 to 188 x 94. `cell` must be more
        // than 12 for the scale to stay positive.
        float fit = (cell - 12) / std::max(pic.Size().x, pic.Size().y);
        Vec2 origin = CellOrigin(static_cast<int>(i), columns, rows, cell);
        Vec2 centre = origin + Vec2{cell / 2.0f, cell / 2.0f};
        // Read from right to left: the artboard's middle goes to the origin, is scaled, moves to
        // the cell's centre and is then flipped to the renderer's y. The pivot plays no part, so a
        // picture with its pivot at an edge still sits inside its cell.
        Affine2 toPixels = r->YUp() * Affine2::Translate(centre) * Affine2::Scale({fit, fit}) *
                           Affine2::Translate(pic.Size() * -0.5f);
        pic.Draw(*r, toPixels);
    }
    r->EndFrame();
    return r->SaveScreenshot(png) ? "" : r->LastError();
}

std::string ContactSheet::Kit(const std::filesystem::path& assetDir, const std::string& png) {
    constexpr int width = 1280, height = 2180;
    auto r = eng::Renderer::Headless(width, height);
    r->BeginFrame(eng::Color::Bytes(58, 120, 200));
    // Lighter bands, 100 pixels high with 100 between them, so that see-through pictures can be
    // judged on two shades.
    for (int band = 0; band < height; band += 200)
        r->FillRect({0, static_cast<float>(band), float(width), 100}, eng::Color::Bytes(64, 128, 210));
    eng::TextRenderer text(*r);

    std::vector<art::KitPicture> kit = KitPictures(), icons = KitIcons();
    std::map<std::string, std::array<double, 4>> borders;
    // Borders are gathered from the kit alone; an icon path that is not among them counts as
    // borderless and is drawn whole.
    for (const auto& k : kit) borders[k.path] = k.border;
    std::map<std::string, eng::VectorPicture> loaded;
    std::string error;
    // Loads a picture on first use and keeps it. The returned pointer stays good while more are
    // loaded, because a std::map does not move its elements. A failure is noted in `error`, where
    // a later one replaces it, and yields null so the caller can skip that picture and carry on.
    auto picture = [&](const std::string& path) -> const eng::VectorPicture* {
        auto it = loaded.find(path);
        if (it != loaded.end()) return &it->second;
        try {
            return &loaded.emplace(path, eng::VectorPicture::Load((assetDir / (path + ".vec.json")).string())).first->second;
        } catch (const std::exception& e) {
            error = e.what();
            return nullptr;
        }
    };
    // A box in sheet pixels (top-left origin), one picture unit a pixel times `scale`.
    auto draw = [&](const std::string& path, float x, float y, float w, float h, float scale = 1, float fill = 1) {
        const eng::VectorPicture* pic = picture(path);
        if (!pic) return;
        eng::Sprite sprite(*pic);
        auto border = borders.count(path) ? borders[path] : std::array<double, 4>{};
        // The target size is in picture units, so dividing by `scale` sets how large the fixed
        // borders look: at scale 2 a 200-pixel box is laid out as 100 units and its borders come
        // out twice as big.
        eng::NineSlice slice{pic->Size(), {w * fill / scale, h / scale}, float(border[0]), float(border[1]),
                             float(border[2]), float(border[3])};
        if (border == std::array<double, 4>{}) {
            // Drawn whole: fitted into the box, its own proportions kept.
            float fit = std::min(w / pic->Size().x, h / pic->Size().y);
            // Centres the fitted picture in the box: a 64 x 64 picture in a 100 x 50 box becomes
            // 50 x 50 and moves 25 pixels right. `fill` has no effect on this branch.
            float dw = pic->Size().x * fit, dh = pic->Size().y * fit;
            x += (w - dw) / 2, y += (h - dh) / 2, w = dw, h = dh;
            // The target equals the picture's own size, so the slicing stretches nothing.
            slice.target = pic->Size();
        } else {
            // The width on the sheet must shrink by the same `fill` as the slice target above, or
            // the end caps would be squeezed. A 298-pixel bar at 0.7 is 208.6 wide in both.
            w *= fill;
        }
        // The negative height and the offset y + h turn the y-up picture over: its bottom-left
        // corner lands at (x, y + h) and its top at y.
        eng::DrawSliced(*r, sprite, eng::Affine2{w, 0, 0, -h, x, y + h}, slice);
    };
    auto label = [&](const std::string& s, float x, float y, float w, float h, int size, const std::string& face,
                     eng::Color colour = eng::Color::White(), int outline = 3, bool shadow = true) {
        eng::TextStyle style;
        style.size = size;
        style.face = face;
        style.alignX = eng::TextAlignX::Center;
        style.alignY = eng::TextAlignY::Middle;
        eng::PixelRect box{x, y, w, h};
        // Up to three passes, each covering the one before: a faint shadow 3 pixels lower, the
        // dark outline, then the plain face. The shadow takes the outline's width too, so it shows
        // below the outlined letters.
        if (shadow) {
            style.color = eng::Color{0, 0, 0, 0.35f};
            style.outline = outline;
            text.Draw(s, {x, y + 3, w, h}, style);
        }
        if (outline > 0) {
            style.color = eng::Color::Bytes(20, 30, 60);
            style.outline = outline;
            text.Draw(s, box, style);
        }
        style.color = colour;
        style.outline = 0;
        text.Draw(s, box, style);
    };

    // The faces.
    float y = 16;
    label("Display: VICTORY!  LEVEL 12  1234  +3  x2", 0, y, width, 64, 50, "Display");
    label("Body: Tap the enemies to shoot. Free coins every day!", 0, y + 70, width, 40, 30, "Body", eng::Color::White(), 2);
    label("BodyBold: Watch a video to get 2 skips", 0, y + 112, width * 0.6f, 40, 28, "BodyBold", eng::Color::White(), 2);
    label("Regular (DejaVu): 0123", width * 0.6f, y + 112, width * 0.4f, 40, 28, "Regular", eng::Color::White(), 2);
    y += 170;

    // Buttons: each colour at its own size, pressed, then wide and small (sliced).
    const std::vector<std::string>& colours = ButtonColours();
    // Each colour takes one 180-pixel column. The label starts 6 pixels below the top of the
    // normal button and 12 below that of the pressed one, so the word moves down with the press.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        float x = 16 + static_cast<float>(i) * 180;
        std::string base = "UI/Kit/button_" + colours[i];
        draw(base, x, y, 160, 120);
        label(colours[i] == "grey" ? "LOCKED" : "PLAY", x, y + 6, 160, 100, 34, "Display");
        draw(base + "_pressed", x, y + 130, 160, 120);
        label("PLAY", x, y + 142, 160, 100, 34, "Display");
        draw(base, x, y + 260, 170, 76, 1, 1);
        label("OK", x, y + 262, 170, 60, 26, "Display");
    }
    y += 350;
    // Reads the first three entries without a check, so ButtonColours() must hold at least three.
    for (std::size_t i = 0; i < 3; ++i) {
        std::string base = "UI/Kit/button_" + colours[i];
        draw(base, 16 + static_cast<float>(i) * 420, y, 400, 130);
        label(i == 0 ? "CONTINUE" : i == 1 ? "WATCH VIDEO" : "CLAIM x2", 16 + static_cast<float>(i) * 420, y + 6, 400, 108, 46,
              "Display");
    }
    y += 150;

    // Panels, cards, title plates, ribbons.
    draw("UI/Kit/panel", 16, y, 400, 300);
    draw("UI/Kit/titlebar_blue", 56, y - 10, 320, 72);
    label("SETTINGS", 56, y - 12, 320, 64, 36, "Display");
    draw("UI/Kit/inset", 56, y + 80, 320, 90);
    draw("UI/Kit/card", 56, y + 184, 150, 90);
    draw("UI/Kit/card", 226, y + 184, 150, 90);
    draw("UI/Kit/panel", 436, y, 220, 180);
    draw("UI/Kit/panel_dark", 436, y + 196, 220, 100);
    label("Body text on navy", 436, y + 196, 220, 100, 24, "Body", eng::Color::White(), 0, false);
    draw("UI/Kit/titlebar_orange", 676, y, 280, 72);
    draw("UI/Kit/titlebar_purple", 976, y, 280, 72);
    const char* ribbons[] = {"red", "blue", "gold", "green"};
    for (int i = 0; i < 4; ++i) {
        // Two by two: the remainder picks the column and the quotient the row, so i = 3 lands at x
        // 976, y + 194.
        float rx = 676 + (i % 2) * 300.0f, ry = y + 90 + (i / 2) * 104.0f;
        draw(std::string("UI/Kit/ribbon_") + ribbons[i], rx, ry, 290, 92);
        label(i == 0 ? "NEW CHAPTER" : i == 1 ? "LEVEL 12" : i == 2 ? "REWARD" : "COMPLETE", rx, ry - 2, 290, 80, 30, "Display");
    }
    y += 320;

    // Badges, bars, pills, the video look, round buttons, dim and glows.
    draw("UI/Kit/badge_dot", 16, y, 48, 48);
    draw("UI/Kit/badge_count", 76, y, 64, 48);
    label("3", 76, y, 64, 44, 28, "Display", eng::Color::White(), 0, false);
    draw("UI/Kit/badge_count", 150, y, 100, 48);
    label("NEW", 150, y, 100, 44, 26, "Display", eng::Color::White(), 0, false);
    float bx = 270;
    // Three bars to a row. The fill is drawn after its frame and inset by 6 pixels at the sides
    // and 8 above and below, hence 298 x 32 within 310 x 48. The 130 pixels added to y below leave
    // room for two rows, that is six colours.
    for (std::size_t i = 0; i < BarColours().size(); ++i) {
        float fx = bx + static_cast<float>(i % 3) * 330, fy = y + static_cast<float>(i / 3) * 56;
        draw("UI/Kit/bar_frame", fx, fy, 310, 48);
        draw("UI/Kit/bar_fill_" + BarColours()[i], fx + 6, fy + 8, 298, 32, 1, i % 2 ? 0.7f : 0.3f);
        label(i % 2 ? "70%" : "30%", fx, fy, 310, 46, 24, "Display", eng::Color::White(), 2, false);
    }
    y += 130;
    for (int i = 0; i < 2; ++i) {
        float px = 16 + i * 260.0f;
        draw("UI/Kit/pill", px + 20, y, 220, 56);
        draw(i ? "UI/Icons/diamond" : "UI/Icons/coin", px, y - 4, 64, 64);
        label(i ? "85" : "12,480", px + 40, y, 160, 52, 30, "Display", eng::Color::White(), 2, false);
        draw("UI/Kit/pill_plus", px + 196, y + 2, 52, 52);
    }
    // The video button: the play mark, its label, the reward under it.
    draw("UI/Kit/button_orange", 560, y - 10, 300, 100);
    draw("UI/Icons/video", 580, y + 8, 70, 56);
    label("FREE", 650, y - 6, 200, 84, 38, "Display");
    draw("UI/Kit/reward_plate", 600, y + 88, 220, 46);
    draw("UI/Icons/coin", 620, y + 90, 42, 42);
    label("+300", 660, y + 88, 140, 44, 28, "Display", eng::Color::Bytes(255, 220, 60), 2, false);
    draw("UI/Kit/button_close", 890, y, 90, 90);
    draw("UI/Kit/button_back", 990, y, 90, 90);
    draw("UI/Kit/dim", 1090, y - 10, 170, 150);
    draw("UI/Kit/sparkle", 1150, y + 30, 50, 50);
    y += 150;
    draw("UI/Kit/rays", 16, y, 180, 180);
    draw("UI/Kit/glow", 16, y, 180, 180);
    draw("UI/Icons/box_gold", 56, y + 50, 100, 88);
    // The chapter box: closed, and open with its lid turned back about the hinge.
    for (int open = 0; open < 2; ++open) {
        // `k` is pixels per picture unit, making the 120-unit base 160 pixels wide; `top` is set
        // so that the base ends at y + 170 whether the box is open or closed.
        const float k = 160 / 120.0f, cx = 236 + open * 200.0f, top = y + 170 - 68 * k;
        // Drawn before the base and the lid so that the glow stays behind them.
        if (open) draw("UI/Kit/glow", cx - 20, y - 10, 200, 170);
        draw("UI/Kit/chest_base", cx, top, 120 * k, 68 * k);
        if (const eng::VectorPicture* lid = picture("UI/Kit/chest_lid")) {
            // The angle is in radians: 0.55 is about 31.5 degrees.
            float w = 120 * k, h = 52 * k, a = open ? 0.55f : 0.0f;
            float hx = cx, hy = top + 6 * k; // the seam, 6 units under the base's top
            eng::Sprite sprite(*lid);
            eng::NineSlice whole{lid->Size(), lid->Size()};
            // The lid is placed by its own matrix because `draw` cannot turn a picture. The origin
            // (hx, hy) is the lid's bottom-left corner, which therefore stays put as the hinge
            // while the right end swings up. At angle 0 the matrix is the upright one `draw` uses.
            eng::DrawSliced(*r, sprite,
                            eng::Affine2{w * std::cos(a), -w * std::sin(a), -h * std::sin(a), -h * std::cos(a), hx, hy}, whole);
        }
        if (open) draw("UI/Icons/coin", cx + 50, y + 10, 60, 60);
    }
    draw("UI/Kit/logo", 640, y, 620, 130);
    // Steps 0 to 2 are done, 3 is the current one and 4 to 9 are still to come.
    for (int i = 0; i < 10; ++i)
        draw(i < 3 ? "UI/Kit/step_on" : i == 3 ? "UI/Kit/step_current" : "UI/Kit/step_off", 700 + i * 46.0f, y + 146, 36, 36);
    y += 200;

    // Tabs on a panel, the rarity cards, round sign buttons, switches.
    draw("UI/Kit/panel", 16, y + 50, 300, 150);
    // The tabs are 62 high but the panel begins 50 below their top, so they overlap it by 12
    // pixels and must be drawn after it.
    draw("UI/Kit/tab_on", 36, y, 130, 62);
    label("GUNS", 36, y + 4, 130, 50, 26, "Display");
    draw("UI/Kit/tab_off", 170, y, 130, 62);
    label("HEROES", 170, y + 4, 130, 50, 26, "Display", eng::Color::Bytes(200, 220, 255));
    const std::vector<std::string>& rarities = FragmentColours();
    for (std::size_t i = 0; i < rarities.size(); ++i) {
        float cx = 336 + static_cast<float>(i) * 112;
        draw("UI/Kit/card_" + rarities[i], cx, y, 104, 124);
        draw("UI/Icons/fragment_" + rarities[i], cx + 14, y + 14, 76, 76);
        label("x" + std::to_string(3 * i + 2), cx, y + 86, 104, 34, 24, "Display");
    }
    const char* signs[] = {"retry", "home", "settings", "menu", "hand"};
    const char* rounds[] = {"blue", "green", "purple", "orange", "grey"};
    for (int i = 0; i < 5; ++i) {
        float bx2 = 900 + (i % 3) * 120.0f, by2 = y + (i / 3) * 110.0f;
        draw(std::string("UI/Kit/button_round_") + rounds[i], bx2, by2, 100, 102);
        draw(std::string("UI/Icons/") + signs[i], bx2 + 22, by2 + 16, 56, 56);
    }
    draw("UI/Kit/toggle_on", 1140, y + 120, 100, 56);
    draw("UI/Kit/toggle_off", 1140, y + 180, 100, 56);
    y += 250;

    // Icons.
    const float cell = 112;
    // (1280 - 32) / 112 is cut down to 11 columns.
    int columns = static_cast<int>((width - 32) / cell);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Rows are 136 apart, the extra 24 being for the name. This section starts at y 1736 of
        // 2180, so three rows, or 33 icons, fit; more than that need a larger `height`.
        float ix = 16 + static_cast<float>(i % columns) * cell, iy = y + static_cast<float>(i / columns) * (cell + 24);
        draw("UI/Kit/panel_dark", ix + 4, iy, cell - 8, cell - 8);
        draw(icons[i].path, ix + 12, iy + 8, cell - 24, cell - 24);
        // Keeps what follows the last slash: "UI/Icons/coin" is labelled "coin".
        std::string name = icons[i].path.substr(icons[i].path.rfind('/') + 1);
        label(name, ix - 4, iy + cell - 8, cell + 8, 22, 15, "BodyBold", eng::Color::White(), 0, false);
    }
    r->EndFrame();
    // A picture that failed to load left a gap on the sheet, so the error is returned instead of
    // saving it.
    if (!error.empty()) return error;
    return r->SaveScreenshot(png) ? "" : r->LastError();
}

std::string ContactSheet::Rigs(const std::filesystem::path& assetDir, const std::vector<std::string>& characters,
                               const std::string& gunPath, const std::string& png, int cell) {
    // One column each: at rest, limbs swung in the second skin, arms raised with the gun, and
    // dead. The keys must match part names in BodyParts(), since a name that matches none is
    // ignored without an error.
    const std::vector<Pose> poses = {
        {"00", {}, false, false},
        {"01", {{"upperArmL", 12}, {"lowerArmL", 20}, {"upperArmR", -15}, {"lowerArmR", 25}, {"upperLegR", 15}, {"lowerLegR", -20}}, false, false},
        {"00", {{"upperArmR", 85}, {"lowerArmR", 5}, {"upperArmL", 70}, {"lowerArmL", 25}, {"head", 5}}, true, false},
        {"00", {{"upperArmL", 150}, {"lowerArmL", 30}, {"upperArmR", 120}, {"upperLegL", 20}, {"lowerLegL", -40}, {"head", -20}}, false, true},
    };
    int columns = static_cast<int>(poses.size()), rows = std::max(1, static_cast<int>(characters.size()));
    auto r = eng::Renderer::Headless(columns * cell, rows * cell);
    r->BeginFrame(eng::Color::Black());
    Checker(*r, columns, rows, cell);
    eng::VectorPicture gun;
    try {
        gun = eng::VectorPicture::Load((assetDir / (gunPath + ".vec.json")).string());
    } catch (const std::exception& e) {
        return e.what();
    }
    // 220 picture units take up 85% of the cell. With the ground 6% above the cell's bottom, a
    // figure that tall ends at 91%, leaving some room at the top.
    float scale = cell * 0.85f / 220.0f;
    for (std::size_t c = 0; c < characters.size(); ++c)
        for (std::size_t k = 0; k < poses.size(); ++k) {
            const Pose& pose = poses[k];
            int index = static_cast<int>(c) * columns + static_cast<int>(k);
            Vec2 ground = CellOrigin(index, columns, rows, cell) + Vec2{cell * 0.5f, cell * 0.06f};
            Affine2 toPixels = r->YUp() * Affine2::Translate(ground) * Affine2::Scale({scale, scale});
            // Each part's frame in the character's: its parent's, moved to the joint, turned.
            std::map<std::string, Affine2> frames;
            std::vector<std::pair<int, std::pair<std::string, Affine2>>> draws;
            // Relies on parents coming before children: `frames.at` throws std::out_of_range for a
            // parent not yet placed, and nothing here catches it.
            for (const PartSpec& part : BodyParts()) {
                Affine2 parent = part.parent.empty() ? Affine2{} : frames.at(part.parent);
                auto angle = pose.angles.find(part.name);
                // The turn comes after the move to the joint, so the part rotates about that
                // joint, and its children inherit the turn through their parent's frame.
                Affine2 frame = parent * Affine2::Translate({static_cast<float>(part.joint.x), static_cast<float>(part.joint.y)}) *
                                Affine2::Rotate(angle == pose.angles.end() ? 0.0f : angle->second);
                frames[part.name] = frame;
                std::string name = part.name == "head" && pose.dead ? "head_dead" : part.name;
                draws.push_back({part.order, {name, frame}});
            }
            if (pose.gun) {
                Affine2 mount = frames.at(GunMountPart) *
                                Affine2::Translate({static_cast<float>(GunMountPosition.x), static_cast<float>(GunMountPosition.y)});
                float turned = 0;
                // Adds up the pose's angles from the hand to the root, so the mount can undo them
                // and the gun stays level however the arm is bent. Where upperArmR at 85 and
                // lowerArmR at 5 are both on that chain, the sum is 90 and the gun is turned back
                // by 90.
                for (std::string p = GunMountPart; !p.empty(); p = BodyPart(p).parent) {
                    auto a = pose.angles.find(p);
                    if (a != pose.angles.end()) turned += a->second;
                }
                // The empty name marks the gun in the draw list, as it has no part file of its
                // own.
                draws.push_back({GunMountOrder, {"", mount * Affine2::Rotate(-turned)}});
            }
            // Low orders are drawn first and so lie behind. The stable sort keeps the list's
            // sequence for equal orders, which puts the gun, added last, over a part that shares
            // its order.
            std::stable_sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [order, what] : draws) {
                if (what.first.empty()) {
                    // The gun's pivot is brought to the origin first, so it is the pivot that
                    // lands on the mount point.
                    gun.Draw(*r, toPixels * what.second * FromArtboard(gun));
                    continue;
                }
                // A part file is named by character, part and skin, so the dead pose's head ends
                // in "/head_dead_00.vec.json".
                std::string file = (assetDir / (characters[c] + "/" + what.first + "_" + pose.skin + ".vec.json")).string();
                try {
                    eng::VectorPicture pic = eng::VectorPicture::Load(file);
                    pic.Draw(*r, toPixels * what.second * FromArtboard(pic));
                } catch (const std::exception& e) {
                    return e.what();
                }
            }
        }
    r->EndFrame();
    return r->SaveScreenshot(png) ? "" : r->LastError();
}

} // namespace art
