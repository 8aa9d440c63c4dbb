#pragma once
#include "engine/core/Math.h"

namespace eng {

/// Pointer input for the UI of the current engine: where the input module (or a test) reports
/// fingers. Positions are screen pixels with a bottom-left origin; `finger` is the finger index
/// (the mouse is finger 0). Events are queued and delivered at the next frame's input phase; the
/// last known pointer position (for the over-UI test) changes at once.
class UiPointer {
public:
    static void Down(int finger, Vec2 position);
    /// A pressed finger moving, or the mouse hovering with no button down.
    static void Move(int finger, Vec2 position);
    static void Up(int finger, Vec2 position);
    /// A raycast target lies under the last known position of any pointer (even with no finger
    /// down), or a modal layer is up.
    static bool IsOverUi();
    static bool IsOverUi(int finger);
    /// A modal layer is up: it takes all pointer input, so gestures must ignore the pointer too.
    static bool ModalActive();
};

} // namespace eng
