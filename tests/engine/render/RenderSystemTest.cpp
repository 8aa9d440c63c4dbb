/*
 * Builds small scenes, runs frames and checks what the render system draws, either by sampling
 * pixels or by comparing the list that DrawList returns for a camera. The pixel tests place
 * sprites in world units and use PixelOf to find where a world point lands in the picture. The
 * list tests change the scene between calls to DrawList, so each expectation depends on the
 * changes made before it. Sorting layer names are set through static calls rather than on a scene,
 * so a test that changes them has to load them again at its end.
 */
#include "SceneRenderFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TempDir.h"

#include <SDL_image.h>

using namespace eng;
using namespace render_test;

namespace {

class RenderSystemTest : public SceneRenderTest {
protected:
    // Makes an object with one sprite renderer and returns that component, so a test can alter it
    // or reach its object. The sprite is held by plain pointer and has to outlive the frames that
    // draw it. The position is applied once the object has its parent.
    SpriteRenderer* AddSprite(const char* name, const Sprite* s, Vec3 at, int order = 0,
                              const char* layer = "Default", GameObject* parent = nullptr) {
        GameObject* go = CreateObject(name, parent);
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = s;
        r->sortingOrder = order;
        r->sortingLayerName = layer;
        return r;
    }
};

} // namespace

TEST_F(RenderSystemTest, ScreenshotShowsSpritesAtTheirWorldPlacesInSortingOrder) {
    // Red spans 0 to 2 on both axes and green spans -1 to 1, so they overlap from 0 to 1. The blue
    // background marks any point that neither covers.
    AddCamera({}, Color::Bytes(0, 0, 255));
    // Red is made first but ordered above green, which it half covers; 2-unit squares.
    AddSprite("red", SolidSprite(Red, 2), {1, 1, 0}, 5);
    AddSprite("green", SolidSprite(Green, 2), {0, 0, 0}, 0);
    testsupport::TempDir dir;
    RunFrames(1);
    std::string file = (dir.path() / "shot.png").string();
    ASSERT_TRUE(system->Screenshot(file));

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // IMG_Load chooses the pixel format from the file, so the picture is converted to one known
    // layout before its bytes are read. On a little-endian machine ABGR8888 lies in memory as r,
    // g, b, a, the order the lambda below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(rgba->w, kWidth);
    ASSERT_EQ(rgba->h, kHeight);
    auto pixel = [&](Vec2 p) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width
        // times 4.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<int>(p.y) * rgba->pitch;
        const uint8_t* c = row + static_cast<int>(p.x) * 4;
        return Rgba8{c[0], c[1], c[2], c[3]};
    };
    EXPECT_EQ(pixel(PixelOf({-0.5f, -0.5f})), Green);  // green's own corner
    EXPECT_EQ(pixel(PixelOf({0.5f, 0.5f})), Red);      // the overlap: red on top
    EXPECT_EQ(pixel(PixelOf({1.7f, 1.7f})), Red);
    EXPECT_EQ(pixel(PixelOf({0.5f, -0.5f})), Green);
    EXPECT_EQ(pixel(PixelOf({-0.5f, 1.5f})), Blue);    // clear colour left of red, above green
    EXPECT_EQ(pixel(PixelOf({2.2f, 1})), Blue);
    EXPECT_EQ(pixel(PixelOf({-1.2f, 0})), Blue);
    EXPECT_EQ(pixel({2, 2}), Blue);
    SDL_FreeSurface(rgba);
}

TEST_F(RenderSystemTest, DrawOrderIsLayerThenOrderThenHierarchy) {
    Camera* cam = AddCamera();
    SortingLayers::Set({"Background", "Default", "Foreground"});
    const Sprite* s = SolidSprite(White);
    auto* fg = AddSprite("fg", s, {}, -100, "Foreground");
    auto* parent = AddSprite("parent", s, {}, 3);
    auto* child = AddSprite("child", s, {}, 3, "Default", &parent->gameObject());
    auto* bgHigh = AddSprite("bgHigh", s, {}, 50, "Background");
    auto* bgLow = AddSprite("bgLow", s, {}, -1, "Background");
    auto* later = AddSprite("later", s, {}, 3);
    auto* unknown = AddSprite("unknownLayer", s, {}, 4, "NoSuchLayer");
    auto* low = AddSprite("low", s, {}, 0);
    AddSprite("far", s, {0, 0, 995}, 0); // beyond the far plane, 1000 from the camera
    // The sorting layer outranks the order: fg comes last despite its -100, and bgHigh comes
    // before low despite its 50. Parent, child and later tie at 3, so the hierarchy decides, with
    // a child straight after its parent. The unknown layer name lands where order 4 in Default
    // would.
    std::vector<RendererComponent*> expected{bgLow, bgHigh, low, parent, child, later, unknown, fg};
    EXPECT_EQ(system->DrawList(*cam), expected);

    // Left out: disabled, inactive, another layer than the camera draws, at or behind the near plane.
    low->SetEnabled(false);
    later->gameObject().SetActive(false);
    // This is the object's layer, which the culling mask tests, not the sorting layer named in
    // AddSprite. Clearing bit 5 of the mask drops bgHigh alone.
    bgHigh->gameObject().SetLayer(5);
    cam->cullingMask = ~(1u << 5);
    child->transform().SetPosition({0, 0, -9.8f});
    expected = {bgLow, parent, unknown, fg};
    EXPECT_EQ(system->DrawList(*cam), expected);
    // The names given to Set are not tied to this test's objects, so they are loaded again for
    // whatever runs next. The checks above are EXPECTs, so a failed one still gets here.
    SortingLayers::LoadAsset();
}

TEST_F(RenderSystemTest, TheKeptListFollowsEveryChangeAndWalksTheTreeOnlyForNewPlaces) {
    Camera* cam = AddCamera();
    const Sprite* s = SolidSprite(White);
    auto* a = AddSprite("a", s, {}, 0);
    auto* b = AddSprite("b", s, {}, 0);
    auto* c = AddSprite("c", s, {}, 0);
    GameObject* holder = CreateObject("holder");
    using List = std::vector<RendererComponent*>;
    EXPECT_EQ(system->DrawList(*cam), (List{a, b, c}));
    // Taken after the first list, so the walk that built it is not counted below.
    const auto walks = system->HierarchyWalks();

    // Switched off and on, hidden, reordered: found without a walk.
    b->SetEnabled(false);
    EXPECT_EQ(system->DrawList(*cam), (List{a, c}));
    b->SetEnabled(true);
    // The holder is still empty, so hiding it must leave the list alone; only a's new order moves
    // it to the end.
    holder->SetActive(false);
    a->sortingOrder = 2;
    EXPECT_EQ(system->DrawList(*cam), (List{b, c, a}));
    a->sortingOrder = 0;
    c->gameObject().SetActive(false);
    EXPECT_EQ(system->DrawList(*cam), (List{a, b}));
    c->gameObject().SetActive(true);
    EXPECT_EQ(system->DrawList(*cam), (List{a, b, c}));
    EXPECT_EQ(system->HierarchyWalks(), walks);

    // Moved under a hidden object, then shown with it: after c in the hierarchy now.
    holder->SetActive(true);
    // The holder was made after c, so a now follows c although all three orders are equal. The
    // holder is hidden before the next list is asked for, so the move is first seen while a is out
    // of sight.
    a->gameObject().SetParent(holder);
    holder->SetActive(false);
    EXPECT_EQ(system->DrawList(*cam), (List{b, c}));
    holder->SetActive(true);
    EXPECT_EQ(system->DrawList(*cam), (List{b, c, a}));
    // One walk serves the move; hiding and showing the holder around it add none.
    EXPECT_EQ(system->HierarchyWalks(), walks + 1);

    // Made and destroyed.
    auto* d = AddSprite("d", s, {}, 0, "Default", &b->gameObject());
    EXPECT_EQ(system->DrawList(*cam), (List{b, d, c, a}));
    Destroy(&c->gameObject());
    RunFrames(1);
    EXPECT_EQ(system->DrawList(*cam), (List{b, d, a}));
    // Adding d and destroying c bring two more walks, on top of the one for the move.
    EXPECT_EQ(system->HierarchyWalks(), walks + 3);
}

TEST_F(RenderSystemTest, SpritesMirrorByNegativeScaleAndFlipAndFadeWithTheirColour) {
    AddCamera();
    // Left half red, right half green, 2 units wide.
    PixelBuffer pic{10, 10, std::vector<Rgba8>(100, Red)};
    for (int y = 0; y < 10; ++y)
        for (int x = 5; x < 10; ++x) pic.pixels[y * 10 + x] = Green;
    // The fixture's vectors keep the texture and the sprite alive, since the renderers hold only a
    // pointer to the sprite.
    textures.push_back(system->renderer().CreateTexture(pic));
    // 10 pixels at 5 per unit make 2 units, centred by the 0.5 pivot. The sprite at x -3 thus
    // spans -4 to -2 and changes colour at -3, so the samples half a unit to either side sit
    // mid-colour.
    sprites.push_back(std::make_unique<Sprite>(*textures.back(), PixelRect{0, 0, 10, 10}, Vec2{0.5f, 0.5f}, 5));
    const Sprite* halves = sprites.back().get();

    AddSprite("plain", halves, {-3, 6, 0});
    auto* mirrored = AddSprite("mirrored", halves, {3, 6, 0});
    mirrored->transform().SetLocalScale({-1, 1, 1});
    auto* flipped = AddSprite("flipped", halves, {-3, 0, 0});
    flipped->flipX = true;
    auto* faded = AddSprite("faded", halves, {3, 0, 0});
    faded->color = Color{1, 1, 1, 0.5f};
    auto* flash = AddSprite("flash", halves, {0, -6, 0});
    // With alpha at 1 the tint darkens without blending: 0.44 * 255 is about 112 for red, and
    // green stays 0 on the red half.
    flash->color = Color{0.44f, 0.44f, 0.44f, 1};
    PixelBuffer px = Frame();
    EXPECT_EQ(At(px, PixelOf({-3.5f, 6})), Red);
    EXPECT_EQ(At(px, PixelOf({-2.5f, 6})), Green);
    EXPECT_EQ(At(px, PixelOf({2.5f, 6})), Green);
    EXPECT_EQ(At(px, PixelOf({3.5f, 6})), Red);
    EXPECT_EQ(At(px, PixelOf({-3.5f, 0})), Green);
    EXPECT_EQ(At(px, PixelOf({-2.5f, 0})), Red);
    Rgba8 half = At(px, PixelOf({2.5f, 0}));
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);
    Rgba8 dark = At(px, PixelOf({-0.5f, -6}));
    EXPECT_NEAR(dark.r, 112, 1);
    EXPECT_EQ(dark.g, 0);
}

TEST_F(RenderSystemTest, PersistentObjectsDrawAfterTheSceneAndOverlaysOnTop) {
    AddCamera();
    const Sprite* s = SolidSprite(Red, 2);
    auto* persistent = AddSprite("kept", SolidSprite(Green, 2), {0, 0, 0});
    // Both sprites share place, layer and order, and this one was made first, so by hierarchy
    // alone red would cover it. Green at the centre shows that persistent objects come after the
    // scene's.
    MarkPersistent(&persistent->gameObject());
    AddSprite("scene", s, {0, 0, 0});
    std::vector<std::string> calls;
    int late = system->AddOverlay([&](Renderer& r) {
        calls.push_back("late");
        r.FillRect({0, 0, 10, 10}, Color::White());
    }, 10);
    system->AddOverlay([&](Renderer&) {
        calls.push_back("early");
        // The lower number runs first, so this removes the other overlay while the overlays are
        // being run. That one must then neither log its call nor paint its white square, which
        // would have covered pixel (5, 5).
        system->RemoveOverlay(late); // takes effect at once
    }, -1);
    PixelBuffer px = Frame();
    EXPECT_EQ(At(px, PixelOf({0, 0})), Green);
    EXPECT_EQ(px.At(5, 5), Black);
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
}

TEST_F(RenderSystemTest, ACameraWithATargetDrawsItsLayersIntoIt) {
    Camera* main = AddCamera();
    // The two masks are complements: this camera draws all layers but 6, the stage camera only 6.
    main->cullingMask = ~(1u << 6);
    GameObject* stageCam = CreateObject("StageCamera");
    stageCam->transform().SetPosition({100, 0, -10});
    auto* cam = stageCam->AddComponent<Camera>();
    cam->targetTexture = "stage";
    cam->targetSize = {40, 80};
    cam->cullingMask = 1u << 6;
    cam->backgroundColor = Color::Clear();
    cam->FixFov();
    auto* staged = AddSprite("staged", SolidSprite(Red, 2), {100, 0, 0});
    staged->gameObject().SetLayer(6);
    AddSprite("shown", SolidSprite(Green, 2), {0, 0, 0});
    // The target is shown by an overlay, as a raw image would.
    system->AddOverlay([&](Renderer& r) {
        // The lookup is by the name set in targetTexture, and a null result is skipped; the ASSERT
        // after the frame makes sure the target did exist.
        if (Texture* t = system->TargetTexture("stage")) r.DrawTexture(*t, {0, 0, 40, 80}, PixelRect{0, 0, 40, 80});
    });
    PixelBuffer px = Frame();
    ASSERT_NE(system->TargetTexture("stage"), nullptr);
    EXPECT_EQ(At(px, PixelOf({0, 0})), Green);
    EXPECT_EQ(px.At(20, 40), Red);  // the target's centre
    EXPECT_EQ(px.At(2, 2), Black);  // its clear corners let the screen through
}

TEST_F(RenderSystemTest, TheRenderCheckSceneShowsItsPartsFromContent) {
    // Starts before the scene loads, so that complaints logged during loading are caught too.
    LogCapture cap;
    ASSERT_TRUE(engine->Scenes().LoadSceneNow("RenderCheck"));
    // Gives the fountain time to build up the particles counted below.
    RunFrames(60);
    PixelBuffer px = system->renderer().ReadPixels();
    EXPECT_EQ(px.At(3, 3), (Rgba8{0x87, 0xCE, 0xEB, 255}));                  // the sky, the camera's clear colour
    EXPECT_EQ(At(px, PixelOf({3.2f, 7.5f})), (Rgba8{0xFF, 0xD2, 0x3C, 255})); // the sun, by path
    EXPECT_EQ(At(px, PixelOf({-1.0f, -4.3f})), (Rgba8{0x2E, 0x64, 0xC8, 255})); // the barrel over the crate
    EXPECT_EQ(At(px, PixelOf({-2.2f, -4.6f})), (Rgba8{0xC8, 0x40, 0x2E, 255}));
    EXPECT_EQ(At(px, PixelOf({-4.7f, 2.4f})), (Rgba8{0xF5, 0xF5, 0xF5, 255})); // the arrow
    Rgba8 dirt = At(px, PixelOf({0.3f, -9.3f}));
    // Any of three dirt shades will do at this point.
    EXPECT_TRUE(dirt == (Rgba8{0x8A, 0x5E, 0x3C, 255}) || dirt == (Rgba8{0x6E, 0x4A, 0x2E, 255}) ||
                dirt == (Rgba8{0xA0, 0x70, 0x48, 255}));
    auto* fountain = FindObjectOfType<ParticleSystem>();
    ASSERT_NE(fountain, nullptr);
    EXPECT_GT(fountain->particleCount(), 20);
    EXPECT_FALSE(cap.Contains("missing") || cap.Contains("not found") || cap.Contains("broken")) << cap.Text();
}
