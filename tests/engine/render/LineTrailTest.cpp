#include "SceneRenderFixture.h"

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace eng;
using namespace render_test;

namespace {

class LineTrailTest : public SceneRenderTest {
protected:
    /// Lit pixels (not black) in pixel column `x`, and the middle row of them.
    static int LitInColumn(const PixelBuffer& px, int x, int* middle = nullptr) {
        int n = 0, first = -1, last = -1;
        for (int y = 0; y < px.height; ++y)
            if (!(px.At(x, y) == Black)) {
                ++n;
                if (first < 0) first = y;
                last = y;
            }
        if (middle) *middle = (first + last) / 2;
        return n;
    }
};

} // namespace

TEST_F(LineTrailTest, LineWidthAndColourRunFromStartToEndByLength) {
    AddCamera();
    auto* line = CreateObject("Aim")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {-5, 0, 0});
    line->SetPosition(1, {5, 0, 0});
    line->SetPosition(7, {1, 1, 1}); // out of range: ignored
    line->startWidth = 2;
    line->endWidth = 0.5f;
    line->startColor = Color::Bytes(255, 0, 0);
    line->endColor = Color::Bytes(0, 0, 255);
    PixelBuffer px = Frame();
    struct Case {
        float x, t;
    } cases[] = {{-4, 0.1f}, {0, 0.5f}, {4, 0.9f}};
    for (const Case& c : cases) {
        int column = static_cast<int>(PixelOf({c.x, 0}).x), middle = 0;
        float width = (2 + (0.5f - 2) * c.t) * kPpu;
        EXPECT_NEAR(LitInColumn(px, column, &middle), width, 1.5f) << "at x " << c.x;
        Rgba8 colour = px.At(column, middle);
        EXPECT_NEAR(colour.r, 255 * (1 - c.t), 4) << "at x " << c.x;
        EXPECT_NEAR(colour.b, 255 * c.t, 4) << "at x " << c.x;
    }
    EXPECT_EQ(At(px, PixelOf({-5.3f, 0})), Black); // ends are cut square at the end points
    EXPECT_EQ(At(px, PixelOf({5.3f, 0})), Black);

    // The point list grows at run time.
    line->SetPositionCount(3);
    line->SetPosition(2, {5, 8, 0});
    px = Frame();
    EXPECT_NE(At(px, PixelOf({5, 4})), Black);
}

TEST_F(LineTrailTest, TranslucentLineBlendsOnceAcrossItsBends) {
    AddCamera();
    auto* line = CreateObject("Aim")->AddComponent<LineRenderer>();
    line->positions = {{-4, -4, 0}, {0, 2, 0}, {4, -4, 0}, {4, 6, 0}};
    line->startWidth = line->endWidth = 0.8f;
    line->startColor = line->endColor = Color{1, 1, 1, 0.5f};
    PixelBuffer px = Frame();
    // Everywhere the line covers, white at half alpha over black: no pixel is blended twice.
    int lit = 0;
    for (const Rgba8& c : px.pixels) {
        if (c == Black) continue;
        ++lit;
        ASSERT_NEAR(c.r, 128, 2);
    }
    EXPECT_GT(lit, 0);
    // The joints are filled: the miter closes the outside of each bend.
    EXPECT_NEAR(At(px, PixelOf({0, 2.3f})).r, 128, 2);
    EXPECT_NEAR(At(px, PixelOf({4.3f, -4.2f})).r, 128, 2);
}

TEST_F(LineTrailTest, TrailFollowsTheObjectAndForgetsOldPoints) {
    AddCamera();
    GameObject* bullet = CreateObject("Bullet");
    bullet->transform().SetPosition({-5, 0, 0});
    auto* trail = bullet->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = trail->endWidth = 0.5f;
    trail->startColor = trail->endColor = Color::Bytes(0, 255, 0);
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Vec3 p = bullet->transform().position();
            bullet->transform().SetPosition({p.x + 0.2f, p.y, 0});
            RunFrames(1);
        }
    };
    step(10); // two units in 1/6 s: every frame's point is kept
    EXPECT_EQ(trail->positionCount(), 10);
    PixelBuffer px = system->renderer().ReadPixels();
    EXPECT_EQ(At(px, PixelOf({-3.5f, 0})), Green); // behind the bullet, now at x -3
    EXPECT_EQ(At(px, PixelOf({-2.7f, 0})), Black); // ahead of it
    step(30);
    // Only the last quarter second (15 frames at 60 a second) is left.
    EXPECT_NEAR(trail->positionCount(), 15, 1);
    px = system->renderer().ReadPixels();
    EXPECT_EQ(At(px, PixelOf({2.5f, 0})), Green);
    EXPECT_EQ(At(px, PixelOf({-1, 0})), Black);

    // A pooled bullet moved elsewhere starts a fresh trail; a still one adds nothing.
    trail->Clear();
    bullet->transform().SetPosition({0, 8, 0});
    RunFrames(3);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->emitting = false;
    step(5);
    EXPECT_EQ(trail->positionCount(), 1);
    // At time scale 0 points stop ageing.
    trail->emitting = true;
    step(5);
    int before = trail->positionCount();
    Time::SetTimeScale(0);
    RunFrames(60);
    EXPECT_EQ(trail->positionCount(), before);
}
