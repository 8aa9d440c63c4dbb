/*
 * Checks that CameraFOVFix sets the field of view from the screen's proportions when it is added,
 * leaves the camera alone for a screen without area, and logs a missing camera.
 */
#include "LevelFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/level/CameraFOVFix.h"

using namespace leveltest;
using eng::GameObject;

class CameraFOVFixTest : public LevelFixture {};

TEST_F(CameraFOVFixTest, FitsTheCameraWhenCreatedAndLeavesItForAZeroSizeScreen) {
    struct Case {
        int width, height;
        float fov;
    };
    for (Case c : {Case{720, 1280, eng::Camera::FittedFieldOfView(720.0f / 1280)}, Case{0, 1280, 60}, Case{720, 0, 60}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        eng::Screen::SetSize(c.width, c.height);
        LoadScene("Camera");
        GameObject* go = eng::CreateObject("Main Camera");
        // The camera's own fit is switched off before it is attached, so a changed value can only
        // come from the component. The raw pointer is taken first because the move empties the
        // unique_ptr.
        auto camera = std::make_unique<eng::Camera>();
        camera->fixFov = false; // the fit is the component's here
        eng::Camera* raw = camera.get();
        go->AttachComponent(std::move(camera));
        go->AddComponent<CameraFOVFix>();
        EXPECT_FLOAT_EQ(raw->fieldOfView, c.fov);
        EXPECT_TRUE(std::isfinite(raw->fieldOfView));
    }
}

TEST_F(CameraFOVFixTest, AnObjectWithoutACameraIsLogged) {
    eng::LogCapture cap;
    LoadScene("Camera");
    eng::CreateObject("NoCamera")->AddComponent<CameraFOVFix>();
    EXPECT_TRUE(cap.Contains("has no camera"));
}
