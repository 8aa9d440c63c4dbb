#pragma once
#include <cstdint>

namespace eng {

/// What one engine keeps of time (Time reads the current engine's).
struct TimeState {
    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    bool inFrame = false;
    double fixedAccumulator = 0;
    int targetFrameRate = 60;
};

/// Game and real time of the running engine. Game time follows the time scale (the game uses 0 and 1);
/// unscaled time always runs. Inside FixedUpdate and contact callbacks deltaTime is the fixed step.
class Time {
public:
    /// Fixed physics step in seconds of game time.
    static constexpr float fixedDeltaTime = 0.02f;
    /// Longest game-time frame; longer frames are clamped (at most 17 fixed steps per frame).
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    static float deltaTime() {
        const State& s = Current();
        return s.inFixedStep ? fixedDeltaTime : s.deltaTime;
    }
    static float unscaledDeltaTime() { return Current().unscaledDeltaTime; }
    /// Game seconds since start (stands still at time scale 0).
    static double time() { return Current().time; }
    /// Real seconds since start.
    static double unscaledTime() { return Current().unscaledTime; }
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale() { return Current().timeScale; }
    static void SetTimeScale(float s) { Current().timeScale = s < 0 ? 0 : s; }
    static int64_t frameCount() { return Current().frameCount; }
    /// Frames a second the desktop loop paces itself to (a headless run never waits); 0 or less
    /// means as fast as it can.
    static int targetFrameRate() { return Current().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { Current().targetFrameRate = fps; }
    static bool InFixedStep() { return Current().inFixedStep; }
    /// The frame number work started now belongs to: the running frame, or, between frames (start-up,
    /// tests), the one just finished, so "the next frame" is the next one to run.
    static int64_t CurrentFrame();

    using State = TimeState;
    /// The engine's state (tests read and write it through the engine).
    static State& Current() { return s_current ? *s_current : s_none; }

private:
    friend class Engine;
    static inline State* s_current = nullptr; // the current engine's, set as engines come and go
    static inline State s_none;
};

} // namespace eng
