#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace eng {

/// Plays an input script into the current engine's Input, as if a player touched the screen.
///
///     ScriptPlayer player(script);
///     for (int64_t frame = 0; frame < frames; ++frame) {
///         player.OnFrame(frame);
///         engine.Frame(1.0f / 60);
///     }
class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script) : m_script(std::move(script)) {}

    /// Feeds every event of the frames up to `frameIndex` that was not fed yet. Call it before
    /// each engine frame with the number of frames run so far (0 before the first). Percentages
    /// resolve against Input::ScreenSize() at that moment.
    void OnFrame(int64_t frameIndex);
    /// Every event has been fed.
    bool Finished() const { return m_next >= m_script.Events().size(); }

private:
    InputScript m_script;
    size_t m_next = 0;
    // Where each finger last was, for an `up` written without a point.
    std::array<Vec2, Input::kMaxFingers> m_last{};
};

} // namespace eng
