#pragma once
#include "engine/core/Math.h"

namespace eng {

/// What happened to a pointer. Hover is the mouse moving with no button held (desktop only).
enum class PointerPhase { Down, Move, Up, Hover };

/// One raw pointer event in the game's screen space: pixels with a bottom-left origin, y up.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    /// 0.. (mouse button left is 0; touches take the lowest free index at contact). Hover uses 0.
    int fingerIndex = 0;
    Vec2 position;
};

} // namespace eng
