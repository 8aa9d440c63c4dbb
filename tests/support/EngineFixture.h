#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"

namespace testsupport {

/// A headless engine on a fake clock: every frame is exactly `frameTime` of real time.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Replaces the scene with an empty one named `name`, built by `build` (objects made there wake
    /// with the scene's creation pass).
    eng::Scene& LoadScene(const std::string& name = "Test", std::function<void(eng::Scene&)> build = {});
    void RunFrames(int n, float frameTime = 1.0f / 60.0f);

    std::unique_ptr<eng::Engine> engine;
};

/// Records its hooks into a shared log as "<name>.<Hook>".
class Recorder : public eng::Component {
public:
    static std::vector<std::string>& Log();
    static void Register();
    std::string label = "r";
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool f) override;
    void OnApplicationQuit() override;
};

/// Index of `entry` in the recorder log, or -1.
int IndexOf(const std::string& entry);

} // namespace testsupport
