/*
 * The tests follow nine-slicing from the point mapping, through pixels drawn by a headless
 * renderer, to the UI image that puts a slice on its draw command and the JSON that configures it.
 * NineSlice::Map is checked on bare numbers, DrawSliced by counting red pixels in the corners, and
 * UiRenderer by comparing two buttons of different widths. Text outlines and shadows and a
 * button's pressed sprite are covered alongside, partly in the draw list and partly on screen. The
 * UI tests use a canvas at 2/3 of a pixel per unit.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"
#include "engine/ui/Button.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRenderer.h"

#include <filesystem>

using namespace eng;
using render_test::Red;

namespace {

// Map takes a point of the artboard to the target. Points in a border keep their distance to the
// nearest edge, points between the borders are scaled linearly, and when the two borders of an
// axis exceed the target, both are scaled down by one factor. Each axis is handled on its own.
TEST(NineSlice, CornersKeepTheirSizeTheMiddleStretchesAndSmallTargetsShrinkBothBorders) {
    // A 100 x 80 artboard with borders 20 left, 10 bottom, 30 right, 15 top.
    NineSlice s{{100, 80}, {}, 20, 10, 30, 15};
    struct Case {
        const char* name;
        Vec2 target, point, expected;
    };
    // For 300 x 200 the middle grows from 50 x 55 to 250 x 175, so x 45, which is 25 into it,
    // lands at 20 + 125 = 145. A width of 25 is half of the borders' 20 + 30, so they become 10
    // and 15, and x 85, 15 from the right edge, ends 7.5 from it. A height of 12.5 halves the 10
    // and 15 in the same way, while x still stretches.
    const Case cases[] = {
        {"bottom-left corner, any size", {300, 200}, {12, 6}, {12, 6}},
        {"top-right corner follows its own edges", {300, 200}, {90, 75}, {290, 195}},
        {"a border line stays at its distance", {300, 200}, {70, 65}, {270, 185}},
        {"the middle stretches", {300, 200}, {45, 37.5f}, {20 + 25 * 250 / 50.0f, 10 + 27.5f * 175 / 55.0f}},
        {"a shadow past the artboard keeps to its corner", {300, 200}, {-4, -6}, {-4, -6}},
        {"the native size maps to itself", {100, 80}, {45, 37.5f}, {45, 37.5f}},
        {"too narrow: both side borders shrink alike", {25, 80}, {20, 40}, {10, 40}},
        {"too narrow: the right corner too", {25, 80}, {85, 40}, {25 - 15 * 0.5f, 40}},
        {"too low: the top corner", {300, 12.5f}, {50, 72.5f}, {20 + 30 * 250 / 50.0f, 12.5f - 7.5f * 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NineSlice t = s;
        t.target = c.target;
        Vec2 got = t.Map(c.point);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
    }
}

// The sprite a rendered slice test draws: 100 x 100 units, white, with a red 10 x 10 square in
// each corner and a 20-unit border, so every corner's red must stay 10 x 10 pixels whatever size
// it is drawn at, while the white grows.
class SlicedDraw : public render_test::RenderTest {
protected:
    // Wider than the 10-unit red square, so the red lies wholly inside the border and any change
    // in its pixel count means that a corner was scaled.
    static constexpr float Border = 20;

    // The total is kept next to the corner counts because red smeared into the edges or the middle
    // would escape the corner windows but not the total.
    struct Seen {
        int corners[4]; // red pixels near each corner: bottom-left, bottom-right, top-left, top-right
        int red;
    };
    // Draws `sprite` sliced over the pixel box (x, y, w, h), top-left origin, one unit a pixel.
    Seen Draw(const Sprite& sprite, float x, float y, float w, float h) {
        renderer->Clear(Color::Black());
        // The target is given in pixels because the fixture draws one unit per pixel; at another
        // scale the corners would come out larger or smaller.
        NineSlice slice{{sprite.Rect().w, sprite.Rect().h}, {w, h}, Border, Border, Border, Border};
        // Takes the unit square to the pixel box with y flipped: (0, 0) goes to the box's bottom
        // left, (x, y + h), and (1, 1) to its top right, (x + w, y).
        DrawSliced(*renderer, sprite, Affine2{w, 0, 0, -h, x, y + h}, slice);
        PixelBuffer px = Read();
        int x0 = static_cast<int>(x), y0 = static_cast<int>(y), x1 = static_cast<int>(x + w), y1 = static_cast<int>(y + h);
        // The windows are 15 pixels wide, more than the red's 10, so a stretched corner counts too
        // many pixels rather than being cut off at 100. Pixel rows run downwards, so the bottom
        // corners are the ones next to y1.
        Seen s{{CountIn(px, Red, x0, y1 - 15, x0 + 15, y1), CountIn(px, Red, x1 - 15, y1 - 15, x1, y1),
                CountIn(px, Red, x0, y0, x0 + 15, y0 + 15), CountIn(px, Red, x1 - 15, y0, x1, y0 + 15)},
               Count(px, Red)};
        return s;
    }
};

TEST_F(SlicedDraw, VectorAndTextureCornersStayUnstretchedAtTwoSizes) {
    // The white square comes first and the red ones are painted over it. The picture is symmetric,
    // so a corner count does not depend on which way up it is drawn.
    VectorPicture pic = VectorPicture::Parse(R"({"size": [100, 100], "shapes": [
        {"type": "polygon", "points": [[0, 0], [100, 0], [100, 100], [0, 100]], "fill": "#FFFFFF"},
        {"type": "polygon", "points": [[0, 0], [10, 0], [10, 10], [0, 10]], "fill": "#FF0000"},
        {"type": "polygon", "points": [[90, 0], [100, 0], [100, 10], [90, 10]], "fill": "#FF0000"},
        {"type": "polygon", "points": [[0, 90], [10, 90], [10, 100], [0, 100]], "fill": "#FF0000"},
        {"type": "polygon", "points": [[90, 90], [100, 90], [100, 100], [90, 100]], "fill": "#FF0000"}]})",
                                             "corners.vec.json");
    // The PNG is all border: nothing between its corners' bands.
    PixelBuffer image{40, 40, std::vector<Rgba8>(1600, render_test::White)};
    // Red goes where both coordinates are within 10 pixels of an edge, which gives the same four
    // squares as the vector picture.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if ((x < 10 || x >= 30) && (y < 10 || y >= 30)) image.pixels[static_cast<std::size_t>(y) * 40 + x] = Red;
    std::unique_ptr<Texture> texture = renderer->CreateTexture(image);
    ASSERT_TRUE(texture);
    const Sprite vector(pic), png(*texture, PixelRect{0, 0, 40, 40});

    for (const Sprite* sprite : {&vector, &png}) {
        SCOPED_TRACE(sprite == &vector ? "vector picture" : "PNG");
        // Both sizes are larger than the two 20-pixel borders together, 40 each way, so nothing
        // has to shrink and each corner keeps its 10 x 10 = 100 red pixels.
        for (Vec2 size : {Vec2{60, 50}, Vec2{180, 120}}) {
            SCOPED_TRACE(size.x);
            Seen s = Draw(*sprite, 10, 20, size.x, size.y);
            for (int c = 0; c < 4; ++c) EXPECT_EQ(s.corners[c], 100) << "corner " << c;
            EXPECT_EQ(s.red, 400) << "no red outside the corners";
        }
    }
    // Narrower than its two borders, the corners shrink across alike and still meet; their
    // height, which fits, stays.
    Seen small = Draw(vector, 10, 20, 20, 40);
    // A width of 20 is half of the borders' 40, so each red square becomes 5 wide. The height of
    // 40 just fits both borders, so it stays 10 tall.
    EXPECT_EQ(small.corners[0], 5 * 10);
    EXPECT_EQ(small.red, 4 * 5 * 10);
}

class SlicedUi : public uitest::UiFixture {
protected:
    UiDrawList Draw() {
        UiDrawList list;
        UiSystem::Get().BuildDrawList(list);
        return list;
    }
};

TEST_F(SlicedUi, ASlicedImageSendsItsBorderAndAShorterSliceForAFill) {
    // 300 x 90 canvas units at the centre, 2/3 of a pixel each.
    auto* img = MakeImage(canvas, "Button", {0, 0}, {300, 90})->GetComponent<Image>();
    img->sprite = "UI/Kit/button_green";
    img->type = Image::Type::Sliced;
    // Left, bottom, right, top. Bottom and top differ, so swapping them would show in the checks.
    img->border = {44, 56, 44, 46};
    UiDrawList list = Draw();
    ASSERT_EQ(list.size(), 1u);
    // The slice is optional on a command, so its presence is asserted before it is read.
    ASSERT_TRUE(list[0].slice);
    EXPECT_EQ(list[0].slice->left, 44);
    EXPECT_EQ(list[0].slice->bottom, 56);
    // The inverse of the canvas scale, 1 / (2/3) = 1.5, lets the renderer turn the border's units
    // into pixels: 44 units become about 29.3 pixels.
    EXPECT_NEAR(list[0].slice->unitsPerPixel, 1.5f, 1e-4f) << "a canvas unit is a sprite unit";
    EXPECT_NEAR(list[0].corners[0].x, 260, 1e-3f);
    EXPECT_NEAR(list[0].corners[2].x, 460, 1e-3f);

    img->borderScale = 0.5f;
    img->SetFillAmount(0.25f);
    img->fillOrigin = 1;
    list = Draw();
    ASSERT_EQ(list.size(), 1u);
    // Halving borderScale doubles the value, 1.5 / 0.5 = 3, so the same 44 units now take about
    // 14.7 pixels.
    EXPECT_NEAR(list[0].slice->unitsPerPixel, 3, 1e-4f) << "half-size corners: twice the units a pixel";
    // The full box is 200 pixels wide, from 260 to 460. A sliced fill shortens the box itself, to
    // 50 pixels, and keeps its corners in shape; origin 1 holds the right edge.
    EXPECT_NEAR(list[0].corners[0].x, 460 - 50, 1e-3f) << "a quarter, kept at the right";
    EXPECT_NEAR(list[0].corners[2].x, 460, 1e-3f);

    img->sprite.clear();
    list = Draw();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].slice) << "a plain colour has nothing to slice";
    EXPECT_NEAR(list[0].corners[0].x, 460 - 50, 1e-3f) << "but its fill still shortens it";

    img->sprite = "UI/Kit/button_green";
    img->type = Image::Type::Simple;
    list = Draw();
    EXPECT_FALSE(list[0].slice) << "a simple image stretches";
}

TEST_F(SlicedUi, OutlinedAndShadowedTextDrawsShadowThenOutlineThenLetters) {
    auto* t = MakeRect(canvas, "Title", {0, 0}, {600, 90})->AddComponent<Text>();
    t->text = "AB<color=#FF0000>C</color>";
    t->font = "Display";
    t->color = Color{1, 1, 1, 0.5f};
    t->outlineColor = Color::Black();
    t->outlineWidth = 6;         // 4 pixels at 2/3 of a pixel a unit
    t->shadowColor = Color{0, 0, 1, 1};
    t->shadowOffset = {3, -6}; // 2 pixels right, 4 down
    UiDrawList list = Draw();
    ASSERT_EQ(list.size(), 6u) << "two runs, three steps each";
    const Color faded{1, 1, 1, 0.5f};
    struct Step {
        Color color;
        int outline;
        Vec2 shift;
    };
    // Steps go layer by layer over all runs, not run by run: if "AB" were finished first, the
    // shadow and outline of "C" would be painted over its letters. The shadow has the outline's
    // width too, so it matches the outlined shape, and every layer takes the text's alpha: opaque
    // blue becomes 0.5 blue.
    const Step steps[] = {{Color{0, 0, 1, 1} * faded, 4, {2, -4}}, {Color{0, 0, 1, 1} * faded, 4, {2, -4}},
                          {Color::Black() * faded, 4, {}},         {Color::Black() * faded, 4, {}},
                          {t->color, 0, {}},                       {Color{1, 0, 0, 0.5f}, 0, {}}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].kind, UiDrawCommand::Kind::Text);
        EXPECT_EQ(list[i].face, "Display");
        EXPECT_EQ(list[i].outline, steps[i].outline);
        EXPECT_EQ(list[i].color, steps[i].color);
        // The last two commands are the letters, one per run, and i % 2 picks the run: step 3 is
        // the outline of "C" and is compared with command 5.
        const UiDrawCommand& letters = list[4 + i % 2];
        EXPECT_EQ(list[i].text, letters.text);
        EXPECT_NEAR(list[i].rect.xMin(), letters.rect.xMin() + steps[i].shift.x, 1e-3f);
        EXPECT_NEAR(list[i].rect.yMin(), letters.rect.yMin() + steps[i].shift.y, 1e-3f);
    }

    // A width too thin for a pixel still outlines; no shadow colour, no shadow.
    t->outlineWidth = 0.2f;
    t->shadowColor = Color{0, 0, 0, 0};
    list = Draw();
    // Two runs with two steps each, as a shadow colour with zero alpha drops the shadow step. The
    // width is 0.2 x 2/3, about 0.13 of a pixel, and is raised to 1 instead of vanishing.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].outline, 1);
}

TEST_F(SlicedUi, OnScreenTwoWidthsShareTheirCornersPixelForPixelAndTextIsOutlined) {
    // The image has the same size as the fixture's screen, so positions in the draw list are pixel
    // positions here.
    auto renderer = Renderer::Headless(720, 1280);
    SpriteCache sprites(*renderer, std::string(RICOCHET_TEST_DATA) + "/ui");
    TextRenderer text(*renderer);
    // The renderer that draws the glyphs also measures them, so the centred label is laid out with
    // the widths it is drawn with.
    UiSystem::Get().SetTextMeasure(
        [&](std::string_view s, int px, const std::string& face) { return text.MeasureFace(s, px, face); });
    // 2/3 of a pixel a canvas unit: the narrow one's box is x 110..210, the wide one's 210..510,
    // both y 810..870 from the bottom (whole pixels, so the corners can match exactly).
    auto button = [&](const char* name, Vec2 at, float width) {
        auto* img = MakeImage(canvas, name, at, {width, 90})->GetComponent<Image>();
        img->sprite = "sliced";
        img->type = Image::Type::Sliced;
        img->border = {24, 24, 24, 24};
        return img;
    };
    Image* narrow = button("Narrow", {-300, 300}, 150);
    Image* wide = button("Wide", {0, 300}, 450);
    auto* label = MakeRect(canvas, "Label", {0, -200}, {600, 150})->AddComponent<Text>();
    label->text = "OK";
    label->fontSize = 90;
    label->font = "Display";
    label->color = Color::White();
    label->alignment = TextAnchor::MiddleCenter;
    label->outlineColor = Color::Bytes(255, 0, 255);
    label->outlineWidth = 6; // 4 pixels

    // Builds the list anew and clears the frame on every call, so a change to the images shows in
    // the next picture without stepping a frame.
    auto draw = [&] {
        UiDrawList list;
        UiSystem::Get().BuildDrawList(list);
        renderer->BeginFrame(Color::Black());
        UiRenderer(*renderer, sprites, text).Draw(list);
        return renderer->ReadPixels();
    };
    // The 16-pixel corner blocks (24 units) of both buttons, bottom-left and top-right, differ?
    auto cornersDiffer = [](const PixelBuffer& px) {
        int differ = 0;
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx) {
                // ReadPixels counts rows from the top, the canvas from the bottom: the box's upper
                // edge at 870 is row 410. The box is 60 rows tall, so its lowest 16 start 44
                // further down.
                int top = 1280 - 870;
                // Adds 1 for each pair of unequal pixels. Both blocks together hold 2 x 256 = 512
                // pairs.
                differ += px.At(110 + dx, top + 44 + dy) != px.At(210 + dx, top + 44 + dy);          // bottom-left
                differ += px.At(210 - 16 + dx, top + dy) != px.At(510 - 16 + dx, top + dy);          // top-right
            }
        return differ;
    };
    PixelBuffer px = draw();
    // Kept for a person to look at: <temp>/ricochet-ui-sliced.png.
    renderer->SaveScreenshot((std::filesystem::temp_directory_path() / "ricochet-ui-sliced.png").string());
    EXPECT_EQ(cornersDiffer(px), 0);
    auto redIn = [&](int x0, int x1) {
        int n = 0;
        for (int y = 1280 - 870; y < 1280 - 810; ++y)
            for (int x = x0; x < x1; ++x) n += px.At(x, y) == Red;
        return n;
    };
    int red = redIn(110, 210);
    // Equal counts over the whole of each box, not just the corners, show that the extra width of
    // the wide button adds no red.
    EXPECT_EQ(redIn(210, 510), red);
    EXPECT_GT(red, 30) << "the corner's round dot, the same size on both";

    // Letters in white with the outline's colour round them, 4 pixels out.
    int minWhite = 720, minOutline = 720, outlined = 0;
    // Rows 740 to 839 cross the label, whose centre is near row 773, and lie well below the
    // buttons, which end at row 470.
    for (int y = 1280 - 640 + 100; y < 1280 - 640 + 200; ++y)
        for (int x = 0; x < 720; ++x) {
            Rgba8 c = px.At(x, y);
            // Only exact colours count, so blended edge pixels are passed over. That can move
            // either minimum by a pixel or so, hence the tolerance of 1.5 around the outline's 4
            // pixels.
            if (c == render_test::White) minWhite = std::min(minWhite, x);
            if (c == Rgba8{255, 0, 255, 255}) minOutline = std::min(minOutline, x), ++outlined;
        }
    EXPECT_GT(outlined, 200);
    EXPECT_NEAR(minWhite - minOutline, 4, 1.5);

    // Stretched whole instead, the wide one's corners are pulled out of shape.
    narrow->type = wide->type = Image::Type::Simple;
    // Proves that the comparison can fail: with whole-picture stretching, the two widths no longer
    // share their corners.
    EXPECT_GT(cornersDiffer(draw()), 20);
}

TEST_F(SlicedUi, AButtonShowsItsPressedSpriteWhileHeld) {
    GameObject* go = MakeImage(canvas, "Play", {0, 0}, {300, 120});
    Image* img = go->GetComponent<Image>();
    img->sprite = "UI/Kit/button_green";
    auto* button = go->AddComponent<Button>();
    button->pressedSprite = "UI/Kit/button_green_pressed";
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    const Vec2 at = Screen({0, 0});

    UiPointer::Down(0, at);
    RunFrames(1);
    // The button overwrites the image's own sprite field and must remember the normal one, because
    // the release has to bring it back.
    EXPECT_EQ(img->sprite, "UI/Kit/button_green_pressed");
    UiPointer::Up(0, at);
    RunFrames(1);
    EXPECT_EQ(img->sprite, "UI/Kit/button_green");
    EXPECT_EQ(clicks, 1);

    // Hidden while held, it comes back released; switched off, it never looks pressed.
    UiPointer::Down(0, at);
    RunFrames(1);
    go->SetActive(false);
    // Checked without running a frame: deactivating has to restore the sprite at once, since a
    // hidden button would otherwise come back looking pressed.
    EXPECT_EQ(img->sprite, "UI/Kit/button_green");
    go->SetActive(true);
    UiPointer::Up(0, at);
    RunFrames(1);
    // Set before the press, so this covers a button that is already off when it is touched, not
    // one switched off while held.
    button->interactable = false;
    UiPointer::Down(0, at);
    RunFrames(1);
    EXPECT_EQ(img->sprite, "UI/Kit/button_green");
    UiPointer::Up(0, at);
    RunFrames(1);
    EXPECT_EQ(clicks, 2) << "the one held through hiding still clicks; the switched-off one does not";
}

TEST_F(SlicedUi, ContentSetsTheSliceAndTheTextEffects) {
    LoadScene("Kit", [](Scene& s) {
        auto doc = nlohmann::json::parse(R"({"objects": [{"name": "Button", "components": [
            {"type": "RectTransform", "sizeDelta": [300, 90]},
            {"type": "Image", "sprite": "UI/Kit/button_green", "imageType": "Sliced", "border": [44, 56, 44, 46],
             "borderScale": 0.5},
            {"type": "Text", "text": "PLAY", "font": "Display", "outlineColor": "#174F10", "outlineWidth": 4,
             "shadowColor": "#00000060", "shadowOffset": [0, -3]},
            {"type": "Button", "pressedSprite": "UI/Kit/button_green_pressed"}]}]})");
        LoadContext ctx("kit-test.json");
        // BuildScene hands over the root objects, and each is moved into the scene, which owns it
        // from then on.
        for (auto& root : SceneLoader::BuildScene(doc, ctx)) s.AddRoot(std::move(root));
    });
    GameObject* button = FindByPath("Button");
    ASSERT_NE(button, nullptr);
    const Image* img = button->GetComponent<Image>();
    EXPECT_EQ(img->type, Image::Type::Sliced);
    // The array is read as left, bottom, right, top, so the second entry, 56, is the bottom.
    EXPECT_EQ(img->border.bottom, 56);
    EXPECT_EQ(img->borderScale, 0.5f);
    const Text* t = button->GetComponent<Text>();
    EXPECT_EQ(t->font, "Display");
    // Six hex digits are two per channel: 17, 4F and 10.
    EXPECT_EQ(t->outlineColor, Color::Bytes(0x17, 0x4F, 0x10));
    EXPECT_EQ(t->outlineWidth, 4);
    EXPECT_EQ(t->shadowOffset, (Vec2{0, -3}));
    EXPECT_EQ(button->GetComponent<Button>()->pressedSprite, "UI/Kit/button_green_pressed");

    // A border must be neither a negative number nor a list of three, and the loader has to refuse
    // both rather than fall back to a default.
    for (const char* bad : {R"("border": -1)", R"("border": [1, 2, 3])"}) {
        SCOPED_TRACE(bad);
        // Only the border is spliced in, and the rest has the same form as the document loaded
        // above, so a throw points to the border.
        auto doc = nlohmann::json::parse(std::string(R"({"objects": [{"name": "B", "components": [
            {"type": "RectTransform"}, {"type": "Image", )") + bad + "}]}]}");
        LoadContext ctx("bad.json");
        EXPECT_ANY_THROW(SceneLoader::BuildScene(doc, ctx));
    }
}

} // namespace
