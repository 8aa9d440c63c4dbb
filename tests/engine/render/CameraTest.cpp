/*
 * Checks the camera's fitted field of view, its conversions between world, screen and viewport
 * points, its in-view test and the choice of the main camera. The expected numbers share one
 * geometry: 12.42 world units across the screen at depth 10, whatever the screen's shape. A camera
 * fits itself when it is added, so the screen size has to be set before that.
 */
#include "SceneRenderFixture.h"

#include <cmath>

using namespace eng;
using namespace render_test;

namespace {
class CameraTest : public SceneRenderTest {};
} // namespace

TEST_F(CameraTest, FixFovFitsTheReferenceWidthAndSkipsAZeroSizeScreen) {
    // Half the view height at depth 10 is 6.21 / aspect, so the angle is 2 * atan(0.621 / aspect):
    // 102.3 degrees at aspect 0.5 and 63.7 at 1.
    EXPECT_NEAR(Camera::FittedFieldOfView(0.5f), 102.3f, 0.05f);
    EXPECT_NEAR(Camera::FittedFieldOfView(1.0f), 63.7f, 0.05f);

    // Created on a 1:2 screen, the camera fits itself once.
    Screen::SetSize(1080, 2160);
    GameObject* go = CreateObject("cam");
    auto* cam = go->AddComponent<Camera>();
    EXPECT_NEAR(cam->fieldOfView, 102.3f, 0.05f);
    // A later change of shape does not re-fit it.
    Screen::SetSize(1000, 1000);
    RunFrames(1);
    EXPECT_NEAR(cam->fieldOfView, 102.3f, 0.05f);

    Screen::SetSize(0, 0);
    // Set away from the fitted 102.3, so the check shows that FixFov left the value alone.
    cam->fieldOfView = 60;
    cam->FixFov();
    EXPECT_EQ(cam->fieldOfView, 60);
    EXPECT_EQ(cam->aspect(), 0);
    auto* late = CreateObject("late")->AddComponent<Camera>();
    EXPECT_EQ(late->fieldOfView, 60);
    // No NaN leaks out of the conversions either.
    Vec3 w = late->ScreenToWorldPoint({10, 10, 10});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
    EXPECT_FALSE(late->IsInView({0, 0, 0}));
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripAtDepthTen) {
    Camera* cam = AddCamera({2, -3});
    // The fitted view is 12.42 units wide at the play plane, 24.84 high on this 1:2 screen.
    EXPECT_NEAR(cam->PixelsPerUnitAt(10), kPpu, 1e-3f);
    Vec3 centre = cam->ScreenToWorldPoint({kWidth / 2.0f, kHeight / 2.0f, 10});
    EXPECT_NEAR(centre.x, 2, 1e-4f);
    EXPECT_NEAR(centre.y, -3, 1e-4f);
    EXPECT_NEAR(centre.z, 0, 1e-4f);
    Vec3 corner = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(corner.x, 2 - 6.21f, 1e-3f);
    EXPECT_NEAR(corner.y, -3 - 12.42f, 1e-3f);

    const Vec3 points[] = {{0, 0, 0}, {5.5f, 7.25f, 0}, {-4, -14, 0}, {1, 1, 4}};
    for (Vec3 p : points) {
        // The z of a screen point is its depth from the camera at z -10. The last point has depth
        // 14, so the way back must use the depth it is given, not a fixed 10.
        Vec3 s = cam->WorldToScreenPoint(p);
        EXPECT_NEAR(s.z, p.z + 10, 1e-4f);
        Vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_NEAR(back.z, p.z, 1e-4f);
    }
    // Farther points shrink toward the centre.
    Vec3 near = cam->WorldToScreenPoint({4, -3, 0}), far = cam->WorldToScreenPoint({4, -3, 10});
    EXPECT_NEAR(far.x - kWidth / 2.0f, (near.x - kWidth / 2.0f) / 2, 1e-3f);
}

TEST_F(CameraTest, ViewportTestIncludesItsEdgesAndExcludesPointsBehind) {
    Camera* cam = AddCamera();
    const float halfW = 6.21f, halfH = 12.42f;
    struct Case {
        Vec3 p;
        bool in;
    } cases[] = {
        {{0, 0, 0}, true},
        {{halfW, halfH, 0}, true},            // the top-right corner itself
        {{-halfW, -halfH, 0}, true},          // and the bottom-left
        {{halfW + 0.01f, 0, 0}, false},
        {{0, -halfH - 0.01f, 0}, false},
        {{0, 0, -10.5f}, false},              // behind the camera, though its x, y are central
        {{0, 0, -10}, false},                 // in the camera's own plane
    };
    // A point at z -10.5 has depth -0.5, and its x and y of 0 still project to the centre, so
    // depth needs a check of its own.
    for (const Case& c : cases) {
        Vec3 v = cam->WorldToViewportPoint(c.p);
        EXPECT_EQ(cam->IsInView(c.p), c.in) << c.p.x << ", " << c.p.y << ", " << c.p.z << " -> " << v.x << ", " << v.y;
    }
    Vec3 corner = cam->WorldToViewportPoint({halfW, halfH, 0});
    EXPECT_NEAR(corner.x, 1, 1e-5f);
    EXPECT_NEAR(corner.y, 1, 1e-5f);
}

TEST_F(CameraTest, MainIsTheActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* other = CreateObject("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* cam = AddCamera();
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    cam->SetEnabled(true);
    // Both cameras now carry the tag, so the inactive one must be passed over.
    other->gameObject().SetTag("MainCamera");
    cam->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), other);
    Destroy(&other->gameObject());
    RunFrames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}
