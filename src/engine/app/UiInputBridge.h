#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/input/PointerListener.h"

namespace eng {

/// Hands the touch stream to the UI event system and lets gestures ask whether a point is over UI.
/// Events reach the UI in the same input phase they arrive in, so a press on a button and a gesture
/// see the same frame.
class UiInputBridge : public EngineSystem, private PointerListener {
public:
    UiInputBridge();
    ~UiInputBridge() override;

private:
    void OnPointerEvent(const PointerEvent& e) override;
};

} // namespace eng
