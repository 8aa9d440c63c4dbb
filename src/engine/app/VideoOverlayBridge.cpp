/*
 * Takes the pointer capture when a rewarded video becomes modal and gives it back when it ends,
 * checking once per input phase; captured releases go to the overlay.
 */
#include "engine/app/VideoOverlayBridge.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/services/VideoAds.h"

namespace eng {

VideoOverlayBridge::~VideoOverlayBridge() {
    if (m_capturing && Engine::HasCurrent())
        if (auto* input = Engine::Current().GetSystem<Input>()) input->EndCapture(*this);
}

void VideoOverlayBridge::OnPhase(FramePhase p) {
    if (p != FramePhase::Input) return;
    bool modal = VideoAds::IsModalActive();
    // Acts only on a change, which keeps BeginCapture and EndCapture strictly paired.
    if (modal == m_capturing) return;
    Input& input = Input::Get();
    if (modal)
        input.BeginCapture(*this);
    else
        input.EndCapture(*this);
    m_capturing = modal;
}

void VideoOverlayBridge::OnPointerEvent(const PointerEvent& e) {
    // A tap counts when the finger lifts, as with the game's own buttons.
    if (e.phase == PointerPhase::Up) VideoAds::Get().Overlay().Press(e.position);
}

} // namespace eng
