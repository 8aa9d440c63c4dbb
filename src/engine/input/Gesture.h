#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace eng {

/// One finger's touch as gesture handlers see it.
struct Gesture {
    int fingerIndex = 0;
    /// Screen pixels, bottom-left origin.
    Vec2 position;
};

/// The three callbacks of one registration; any may be empty.
struct GestureHandlers {
    /// The finger touched the screen (once per touch).
    std::function<void(const Gesture&)> onStart;
    /// Every frame the finger is on the screen, the start frame included (after onStart).
    std::function<void(const Gesture&)> onHeld;
    /// The finger left the screen; the position is where it lifted.
    std::function<void(const Gesture&)> onUp;
};

} // namespace eng
