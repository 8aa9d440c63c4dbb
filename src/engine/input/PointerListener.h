#pragma once
#include "engine/input/PointerEvent.h"

namespace eng {

/// Receives the raw pointer stream (the UI event system, a modal overlay). Called on the main thread
/// during the input phase, in the order the events happened.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual void OnPointerEvent(const PointerEvent& e) = 0;
};

} // namespace eng
