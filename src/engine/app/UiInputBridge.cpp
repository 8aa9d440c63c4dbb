/*
 * Passes pointer events from Input to the UI event system, treating hover as a move, and runs the
 * UI's processing after each event rather than once per frame. The constructor registers the
 * listener and the over-UI test; the destructor takes both back.
 */
#include "engine/app/UiInputBridge.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace eng {

UiInputBridge::UiInputBridge() {
    Input& input = Input::Get();
    input.AddPointerListener(*this);
    input.SetOverUiTest([](Vec2 p) { return EventSystem::Current().IsOverUi(p); });
}

UiInputBridge::~UiInputBridge() {
    // The engine or its Input may already be gone at shut-down, so both are checked before
    // unregistering.
    if (!Engine::HasCurrent()) return;
    if (auto* input = Engine::Current().GetSystem<Input>()) {
        input->RemovePointerListener(*this);
        input->SetOverUiTest({});
    }
}

void UiInputBridge::OnPointerEvent(const PointerEvent& e) {
    EventSystem& ui = EventSystem::Current();
    switch (e.phase) {
    case PointerPhase::Down: ui.PointerDown(e.fingerIndex, e.position); break;
    case PointerPhase::Move:
    case PointerPhase::Hover: ui.PointerMove(e.fingerIndex, e.position); break;
    case PointerPhase::Up: ui.PointerUp(e.fingerIndex, e.position); break;
    }
    ui.Process();
}

} // namespace eng
