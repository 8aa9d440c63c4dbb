/*
 * Answers time queries from the current engine's state, or from one shared default state when no
 * engine exists, so calls work before start-up.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng {

Time::State& Time::Current() {
    static State none;
    return Engine::HasCurrent() ? Engine::Current().TimeState() : none;
}

float Time::deltaTime() {
    const State& s = Current();
    return s.inFixedStep ? fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return Current().unscaledDeltaTime; }
double Time::time() { return Current().time; }
double Time::unscaledTime() { return Current().unscaledTime; }
float Time::timeScale() { return Current().timeScale; }
// Negative scales become 0, so game time cannot be made to run backwards.
void Time::SetTimeScale(float s) { Current().timeScale = s < 0 ? 0 : s; }
int64_t Time::frameCount() { return Current().frameCount; }
bool Time::InFixedStep() { return Current().inFixedStep; }
int64_t Time::CurrentFrame() {
    const State& s = Current();
    // With frameCount at 10, this gives 10 inside a frame and 9 between frames.
    return s.inFrame ? s.frameCount : s.frameCount - 1;
}

} // namespace eng
