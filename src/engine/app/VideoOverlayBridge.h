#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/input/PointerListener.h"

namespace eng {

/// While a rewarded video shows, its overlay holds the pointer: nothing reaches the UI or the
/// gestures, and a release over its close button closes it.
class VideoOverlayBridge : public EngineSystem, private PointerListener {
public:
    ~VideoOverlayBridge() override;
    void OnPhase(FramePhase p) override;

private:
    void OnPointerEvent(const PointerEvent& e) override;
    bool m_capturing = false;
};

} // namespace eng
