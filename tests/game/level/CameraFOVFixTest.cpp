#include "LevelFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <cmath>
#include "game/level/CameraFOVFix.h"

using namespace leveltest;
using eng::GameObject;

class CameraFOVFixTest : public LevelFixture {};

// Whatever the screen's shape, the fitted camera shows 1242 units across at 1000 units from it:
// the width that the vertical field of view and the aspect give there.
TEST_F(CameraFOVFixTest, EveryScreenShapeSeesTheSameWidthAndAZeroSizeScreenKeepsTheFieldOfView) {
    struct Case {
        int width, height;
        float fov; // degrees
    };
    for (Case c : {Case{720, 1280, 95.6596f}, Case{1125, 2436, 106.7254f}, Case{1536, 2048, 79.2495f},
                   Case{0, 1280, 60}, Case{720, 0, 60}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        eng::Screen::SetSize(c.width, c.height);
        LoadScene("Camera");
        GameObject* go = eng::CreateObject("Main Camera");
        auto camera = std::make_unique<eng::Camera>();
        camera->fixFov = false; // the fit is the component's here
        eng::Camera* raw = camera.get();
        go->AttachComponent(std::move(camera));
        go->AddComponent<CameraFOVFix>();
        EXPECT_NEAR(raw->fieldOfView, c.fov, 1e-3f);
        if (c.width > 0 && c.height > 0) {
            const double aspect = static_cast<double>(c.width) / c.height;
            const double halfAngle = raw->fieldOfView * 3.14159265358979 / 360;
            EXPECT_NEAR(2 * 1000 * std::tan(halfAngle) * aspect, 1242, 0.01) << "the width seen at 1000 units";
        }
    }
}

TEST_F(CameraFOVFixTest, AnObjectWithoutACameraIsLogged) {
    eng::LogCapture cap;
    LoadScene("Camera");
    eng::CreateObject("NoCamera")->AddComponent<CameraFOVFix>();
    EXPECT_TRUE(cap.Contains("has no camera"));
}
