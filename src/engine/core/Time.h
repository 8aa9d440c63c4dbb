#pragma once
#include <cstdint>

namespace eng {

/// Game and real time of the running engine. Game time follows the time scale (the game uses 0 and 1);
/// unscaled time always runs. Inside FixedUpdate and contact callbacks deltaTime is the fixed step.
class Time {
public:
    /// Fixed physics step in seconds of game time.
    static constexpr float fixedDeltaTime = 0.02f;
    /// Longest game-time frame; longer frames are clamped (at most 17 fixed steps per frame).
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    static float deltaTime();
    static float unscaledDeltaTime();
    /// Game seconds since start (stands still at time scale 0).
    static double time();
    /// Real seconds since start.
    static double unscaledTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void SetTimeScale(float s);
    static int64_t frameCount();
    static bool InFixedStep();
    /// The frame number work started now belongs to: the running frame, or, between frames (start-up,
    /// tests), the one just finished, so "the next frame" is the next one to run.
    static int64_t CurrentFrame();

    struct State {
        float timeScale = 1;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        int64_t frameCount = 0;
        bool inFixedStep = false;
        bool inFrame = false;
        double fixedAccumulator = 0;
    };
    /// The engine's state (tests read and write it through the engine).
    static State& Current();
};

} // namespace eng
