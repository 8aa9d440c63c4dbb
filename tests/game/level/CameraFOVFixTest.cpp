#include "LevelFixture.h"

#include "game/level/CameraFOVFix.h"

using namespace leveltest;
using eng::GameObject;

class CameraFOVFixTest : public LevelFixture {};

TEST_F(CameraFOVFixTest, FitsOnceWhenCreatedAndNotForAZeroSizeScreen) {
    for (eng::Vec2 size : {eng::Vec2{720, 1280}, eng::Vec2{0, 1280}, eng::Vec2{720, 0}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        FakeCamera* camera = nullptr;
        LoadScene("Camera", [&](eng::Scene& scene) {
            GameObject* go = scene.AddRoot(std::make_unique<GameObject>("Main Camera"));
            camera = go->AddComponent<FakeCamera>();
            camera->size = size;
            go->AddComponent<CameraFOVFix>();
        });
        RunFrames(3);
        EXPECT_EQ(camera->fits, size.x > 0 && size.y > 0 ? 1 : 0);
    }
}

TEST_F(CameraFOVFixTest, AnObjectWithoutACameraIsLogged) {
    eng::LogCapture cap;
    LoadScene("Camera", [](eng::Scene& scene) {
        scene.AddRoot(std::make_unique<GameObject>("NoCamera"))->AddComponent<CameraFOVFix>();
    });
    EXPECT_TRUE(cap.Contains("has no camera"));
}
