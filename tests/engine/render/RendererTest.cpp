#include "RenderFixture.h"

#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <filesystem>

using namespace eng;
using namespace render_test;

TEST(RendererHeadless, DefaultsToThePortraitReferenceSize) {
    auto r = Renderer::Headless();
    EXPECT_TRUE(r->IsHeadless());
    EXPECT_EQ(r->Width(), 720);
    EXPECT_EQ(r->Height(), 1280);
    r->BeginFrame(Color::White());
    PixelBuffer px = r->ReadPixels();
    ASSERT_EQ(px.width, 720);
    ASSERT_EQ(px.height, 1280);
    EXPECT_EQ(px.At(719, 1279), White);
}

TEST_F(RenderTest, FillRectCoversExactlyItsPixelsAndBlendsWhenTranslucent) {
    renderer->FillRect({10, 20, 30, 40}, Color::Bytes(255, 0, 0));
    renderer->FillRect({100, 100, 10, 10}, Color{1, 1, 1, 0.5f});
    PixelBuffer px = Read();
    EXPECT_EQ(CountIn(px, Red, 0, 0, 100, 100), 30 * 40);
    EXPECT_EQ(px.At(10, 20), Red);
    EXPECT_EQ(px.At(39, 59), Red);
    EXPECT_EQ(px.At(40, 59), Black);
    EXPECT_EQ(px.At(39, 60), Black);
    Rgba8 grey = px.At(105, 105);
    EXPECT_NEAR(grey.r, 128, 2);
    EXPECT_EQ(grey.r, grey.g);
}

TEST_F(RenderTest, TriangleListFillsItsTrianglesWithVertexColours) {
    // A square from two triangles sharing two corners, and a lone triangle.
    const RenderVertex v[] = {{{20, 20}, Color::Bytes(0, 255, 0)},  {{80, 20}, Color::Bytes(0, 255, 0)},
                              {{80, 80}, Color::Bytes(0, 255, 0)},  {{20, 80}, Color::Bytes(0, 255, 0)},
                              {{100, 100}, Color::Bytes(255, 0, 0)}, {{190, 100}, Color::Bytes(255, 0, 0)},
                              {{100, 190}, Color::Bytes(255, 0, 0)}};
    const int idx[] = {0, 1, 2, 0, 2, 3, 4, 5, 6};
    renderer->DrawGeometry(v, idx);
    PixelBuffer px = Read();
    EXPECT_NEAR(CountIn(px, Green, 0, 0, 100, 100), 60 * 60, 60);
    EXPECT_EQ(px.At(50, 50), Green);
    EXPECT_EQ(px.At(110, 110), Red);
    EXPECT_EQ(px.At(180, 180), Black); // beyond the hypotenuse
    EXPECT_NEAR(CountIn(px, Red, 100, 100, 200, 200), 90 * 90 / 2, 90);
}

TEST_F(RenderTest, TexturedQuadsFollowAnyAffineMap) {
    // Eight red texels then eight blue ones. (SDL's software triangles sample a texel early
    // towards the far edge, so the points tested keep clear of the split.)
    PixelBuffer pic{16, 1, std::vector<Rgba8>(16, Red)};
    std::fill(pic.pixels.begin() + 8, pic.pixels.end(), Blue);
    auto tex = renderer->CreateTexture(pic);
    ASSERT_TRUE(tex);
    // The blue half only, turned a quarter.
    renderer->DrawTexture(*tex, {8, 0, 8, 1}, Affine2::Translate({50, 10}) * Affine2::Rotate(90) *
                                                  Affine2::Scale({5, 20}));
    // Mirrored left to right and tinted cyan: red turns black, blue stays.
    renderer->DrawTexture(*tex, {0, 0, 16, 1}, Affine2{-5, 0, 0, 40, 180, 100}, Color{0, 1, 1, 1});
    // Sheared: x leans with y, so the split between the halves leans too.
    renderer->DrawTexture(*tex, {0, 0, 16, 1}, Affine2{3.75f, 0, 20, 40, 100, 150});
    // A textured triangle list with its own UVs.
    const RenderVertex v[] = {{{10, 150}, Color::White(), {0.75f, 0.5f}},
                              {{40, 150}, Color::White(), {0.75f, 0.5f}},
                              {{10, 190}, Color::White(), {0.75f, 0.5f}}};
    const int idx[] = {0, 1, 2};
    renderer->DrawGeometry(v, idx, tex.get());
    PixelBuffer px = Read();
    EXPECT_EQ(px.At(40, 25), Blue); // the turned quad spans x 30..50, y 10..50
    EXPECT_EQ(px.At(55, 25), Black);
    EXPECT_EQ(px.At(110, 120), Blue); // the blue half, now on the left
    EXPECT_EQ(px.At(170, 120), Black);
    EXPECT_EQ(px.At(115, 155), Red); // top row: halves meet at x 133
    EXPECT_EQ(px.At(145, 155), Blue);
    EXPECT_EQ(px.At(135, 185), Red); // bottom row: they meet at x 148
    EXPECT_EQ(px.At(160, 185), Blue);
    EXPECT_EQ(px.At(15, 160), Blue);
    EXPECT_EQ(px.At(45, 160), Black);
}

TEST_F(RenderTest, MeshKeepsItsOrderAcrossOpaqueAndTranslucentTriangles) {
    Mesh mesh;
    auto square = [&](float x0, float x1, Rgba8 c) {
        int a = mesh.AddVertex({x0, 0}, c), b = mesh.AddVertex({x1, 0}, c);
        int d = mesh.AddVertex({x1, 100}, c), e = mesh.AddVertex({x0, 100}, c);
        mesh.AddTriangle(a, b, d);
        mesh.AddTriangle(a, d, e);
    };
    square(0, 100, Red);
    square(50, 150, Rgba8{255, 255, 255, 128});
    square(100, 200, Green);
    renderer->DrawMesh(mesh, Affine2{});
    renderer->DrawMesh(mesh, Affine2::Translate({0, 100}), Color{1, 1, 1, 0.5f}); // all translucent
    PixelBuffer px = Read();
    EXPECT_EQ(px.At(25, 50), Red);
    EXPECT_NEAR(px.At(75, 50).g, 128, 2); // white over red
    EXPECT_NEAR(px.At(75, 50).r, 255, 2); // the triangle blender rounds a little
    EXPECT_EQ(px.At(125, 50), Green);  // drawn last, over the translucent square
    EXPECT_NEAR(px.At(25, 150).r, 128, 2);
    // Half-strength green over quarter-strength white.
    EXPECT_NEAR(px.At(125, 150).g, 159, 2);
    EXPECT_NEAR(px.At(125, 150).r, 32, 2);
}

TEST_F(RenderTest, LinesHaveWidthAndCirclesAreRound) {
    renderer->DrawLine({20, 50}, {180, 50}, 10, Color::Bytes(0, 255, 0));
    renderer->FillCircle({100, 130}, 50, Color::Bytes(0, 0, 255));
    renderer->DrawCircle({100, 130}, 20, 4, Color::Bytes(255, 0, 0));
    PixelBuffer px = Read();
    EXPECT_EQ(px.At(100, 46), Green);
    EXPECT_EQ(px.At(100, 53), Green);
    EXPECT_EQ(px.At(100, 57), Black);
    EXPECT_EQ(px.At(17, 50), Black); // butt ends stop at the end points
    EXPECT_EQ(px.At(100 + 33, 130 + 33), Blue);  // 46.7 from the centre
    EXPECT_EQ(px.At(100 + 37, 130 + 37), Black); // 52.3 from the centre
    EXPECT_EQ(px.At(100, 130), Blue);            // inside the ring
    EXPECT_EQ(px.At(120, 130), Red);
    EXPECT_EQ(px.At(100, 130 - 20), Red);
    EXPECT_EQ(px.At(125, 130), Blue);
}

TEST_F(RenderTest, ClipRectsNestByIntersection) {
    const PixelRect all{0, 0, 200, 200};
    renderer->PushClip({20, 20, 100, 100});
    renderer->PushClip({60, 60, 100, 100});
    EXPECT_EQ(renderer->ClipRect(), (PixelRect{60, 60, 60, 60}));
    renderer->FillRect(all, Color::Bytes(255, 0, 0));
    renderer->FillCircle({100, 100}, 90, Color::Bytes(255, 0, 0)); // geometry is clipped too
    renderer->PopClip();
    EXPECT_EQ(renderer->ClipRect(), (PixelRect{20, 20, 100, 100}));
    renderer->DrawLine({0, 30}, {200, 30}, 4, Color::Bytes(0, 255, 0));
    // Disjoint clips leave nothing to draw into.
    renderer->PushClip({0, 0, 10, 10});
    EXPECT_TRUE(renderer->ClipRect().Empty());
    renderer->FillRect(all, Color::Bytes(0, 0, 255));
    renderer->FillCircle({100, 100}, 90, Color::Bytes(0, 0, 255));
    renderer->PopClip();
    renderer->PopClip();
    EXPECT_EQ(renderer->ClipRect(), all);

    PixelBuffer px = Read();
    EXPECT_EQ(Count(px, Red), 60 * 60);
    EXPECT_EQ(px.At(60, 60), Red);
    EXPECT_EQ(px.At(119, 119), Red);
    EXPECT_EQ(px.At(120, 119), Black);
    EXPECT_EQ(px.At(59, 100), Black);
    EXPECT_EQ(Count(px, Green), 100 * 4);
    EXPECT_EQ(Count(px, Blue), 0);
}

TEST_F(RenderTest, RenderTargetIsDrawnIntoThenDrawnAsATexture) {
    auto target = renderer->CreateTarget(50, 40);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->IsTarget());
    renderer->PushClip({0, 0, 120, 200});
    renderer->PushTarget(*target);
    EXPECT_EQ(renderer->Width(), 50);
    EXPECT_EQ(renderer->Height(), 40);
    EXPECT_EQ(renderer->ClipRect(), (PixelRect{0, 0, 50, 40})); // the screen's clip stays on the screen
    renderer->FillRect({0, 0, 25, 40}, Color::Bytes(255, 0, 0));
    renderer->FillRect({40, 0, 10, 40}, Color::Bytes(0, 255, 0));
    PixelBuffer inside = renderer->ReadPixels();
    ASSERT_EQ(inside.width, 50);
    EXPECT_EQ(inside.At(30, 5), (Rgba8{0, 0, 0, 0})); // a new target is transparent
    renderer->PopTarget();
    EXPECT_EQ(renderer->Width(), 200);
    EXPECT_EQ(renderer->ClipRect(), (PixelRect{0, 0, 120, 200}));
    renderer->DrawTexture(*target, {0, 0, 50, 40}, PixelRect{80, 100, 50, 40});
    renderer->PopClip();

    PixelBuffer px = Read();
    EXPECT_EQ(px.At(90, 110), Red);
    EXPECT_EQ(px.At(110, 110), Black); // the transparent part shows what was below
    EXPECT_EQ(px.At(121, 110), Black); // green, but outside the screen's clip
    EXPECT_EQ(CountIn(px, Green, 0, 0, 200, 200), 0);
}

TEST_F(RenderTest, FlipYConvertsBottomLeftPixelsOnce) {
    EXPECT_EQ(renderer->FlipY(Vec2{5, 0}), (Vec2{5, 200}));
    EXPECT_EQ(renderer->YUp().Apply({5, 30}), renderer->FlipY(Vec2{5, 30}));
    renderer->FillRect(renderer->FlipY(PixelRect{0, 0, 20, 10}), Color::Bytes(255, 0, 0));
    Mesh tri;
    tri.AddVertex({100, 0}, Green);
    tri.AddVertex({200, 0}, Green);
    tri.AddVertex({200, 100}, Green);
    tri.AddTriangle(0, 1, 2);
    renderer->DrawMesh(tri, renderer->YUp());
    PixelBuffer px = Read();
    EXPECT_EQ(px.At(0, 199), Red);
    EXPECT_EQ(px.At(19, 190), Red);
    EXPECT_EQ(px.At(0, 189), Black);
    EXPECT_EQ(px.At(195, 190), Green); // the triangle's right angle is at the bottom right
    EXPECT_EQ(px.At(105, 110), Black);
}

TEST_F(RenderTest, ScreenshotWritesAPngThatReadsBackTheSame) {
    renderer->FillRect({0, 0, 50, 50}, Color::Bytes(0, 0, 255));
    auto path = std::filesystem::temp_directory_path() / ("render_shot_" + std::to_string(SDL_GetTicks64()) + ".png");
    ASSERT_TRUE(renderer->SaveScreenshot(path.string())) << renderer->LastError();
    SDL_Surface* back = IMG_Load(path.string().c_str());
    ASSERT_NE(back, nullptr) << IMG_GetError();
    EXPECT_EQ(back->w, 200);
    EXPECT_EQ(back->h, 200);
    Uint8 r, g, b, a;
    SDL_LockSurface(back);
    Uint32 p = 0;
    SDL_memcpy(&p, static_cast<Uint8*>(back->pixels) + 10 * back->pitch + 10 * back->format->BytesPerPixel,
               back->format->BytesPerPixel);
    SDL_GetRGBA(p, back->format, &r, &g, &b, &a);
    SDL_UnlockSurface(back);
    EXPECT_EQ((Rgba8{r, g, b, a}), Blue);
    SDL_FreeSurface(back);
    std::filesystem::remove(path);
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-dir/shot.png"));
}

TEST(RendererWindow, DrawsWithTheSameCallsAtItsLogicalSize) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    auto r = Renderer::Windowed("render test");
    EXPECT_FALSE(r->IsHeadless());
    EXPECT_EQ(r->Width(), ReferenceWidth);
    EXPECT_EQ(r->Height(), ReferenceHeight);
    r->BeginFrame(Color::Black());
    r->FillRect({0, 0, 360, 1280}, Color::Bytes(255, 0, 0));
    PixelBuffer px = r->ReadPixels();
    ASSERT_GT(px.width, 0);
    EXPECT_EQ(px.At(px.width / 4, px.height / 2), Red);
    EXPECT_EQ(px.At(px.width * 3 / 4, px.height / 2), Black);
    r->EndFrame();
}

TEST_F(RenderTest, NeighbouringRectanglesOfTrianglesMeetWithoutSeams) {
    // A strip of axis-aligned quads with edges between pixel centres, each two triangles sharing
    // a diagonal and their sides shared with the next quad.
    std::vector<RenderVertex> v;
    std::vector<int> idx;
    for (int i = 0; i <= 12; ++i) {
        float x = 10.3f + 13.7f * static_cast<float>(i);
        v.push_back({{x, 40.4f}, Color::Bytes(0, 255, 0)});
        v.push_back({{x, 60.6f}, Color::Bytes(0, 255, 0)});
    }
    for (int s = 0; s < 12; ++s) {
        int a = 2 * s, b = a + 2;
        idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    renderer->DrawGeometry(v, idx);
    PixelBuffer px = Read();
    EXPECT_EQ(CountIn(px, Green, 11, 50, 174, 51), 174 - 11);
}

TEST(RendererWindow, FullScreenCoversTheDisplayLetterboxedAndComesBackToItsSize) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    auto r = Renderer::Windowed("render test");
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    int w0 = 0, h0 = 0;
    SDL_GetWindowSize(r->Window(), &w0, &h0);
    ASSERT_GT(w0, 0);
    // Draws a frame of the logical picture in green over a red background colour and reads the
    // window back whole.
    auto frame = [&] {
        r->BeginFrame(Color::Bytes(255, 0, 0));
        r->FillRect({0, 0, static_cast<float>(ReferenceWidth), static_cast<float>(ReferenceHeight)},
                    Color::Bytes(0, 255, 0));
        PixelBuffer px = r->ReadPixels();
        r->EndFrame();
        return px;
    };

    r->SetFullscreen(true);
    EXPECT_TRUE(r->IsFullscreen());
    PixelBuffer full = frame();
    ASSERT_EQ(full.width, display.w);
    ASSERT_EQ(full.height, display.h);
    // A portrait picture on a landscape display: full height, centred, black bars left and right.
    float pictureWidth = static_cast<float>(display.h) * ReferenceWidth / ReferenceHeight;
    int barRight = static_cast<int>((display.w + pictureWidth) / 2);
    int barLeft = static_cast<int>((display.w - pictureWidth) / 2);
    EXPECT_EQ(full.At(display.w / 2, 2), Green);
    EXPECT_EQ(full.At(display.w / 2, display.h - 3), Green);
    EXPECT_EQ(full.At(barLeft + 3, display.h / 2), Green);
    EXPECT_EQ(full.At(barRight - 3, display.h / 2), Green);
    EXPECT_EQ(full.At(barLeft - 3, display.h / 2), Black);
    EXPECT_EQ(full.At(barRight + 3, display.h / 2), Black);
    EXPECT_EQ(full.At(2, 2), Black);

    r->SetFullscreen(false);
    EXPECT_FALSE(r->IsFullscreen());
    int w1 = 0, h1 = 0;
    SDL_GetWindowSize(r->Window(), &w1, &h1);
    EXPECT_EQ(w1, w0);
    EXPECT_EQ(h1, h0);
    PixelBuffer back = frame();
    ASSERT_EQ(back.width, w0);
    EXPECT_EQ(back.At(1, 1), Green) << "the window has the picture's shape again: no bars";
    EXPECT_EQ(back.At(back.width - 2, back.height - 2), Green);
}
