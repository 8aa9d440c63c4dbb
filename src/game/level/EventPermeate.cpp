/*
 * Sends pointer down, up and click events on to `target`, but only when a fresh raycast at the
 * event's position hits that very object; otherwise the event stops here.
 */
#include "game/level/EventPermeate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/Live.h"

eng::GameObject* EventPermeate::TargetUnder(const eng::PointerEventData& e) const {
    eng::GameObject* wanted = Live(target);
    if (!wanted) return nullptr;
    // The whole hit list is searched, not only its first entry, because the image that received
    // the event can lie above the target.
    for (const eng::RaycastResult& hit : eng::UiSystem::Get().RaycastAll(e.position)) {
        eng::GameObject* go = Live(hit.gameObject);
        if (go == wanted) return wanted;
    }
    return nullptr;
}

void EventPermeate::OnPointerDown(eng::PointerEventData& e) {
    if (eng::GameObject* go = TargetUnder(e)) eng::EventSystem::ExecuteHierarchy(go, eng::UiEventKind::PointerDown, e);
}

void EventPermeate::OnPointerUp(eng::PointerEventData& e) {
    if (eng::GameObject* go = TargetUnder(e)) eng::EventSystem::ExecuteHierarchy(go, eng::UiEventKind::PointerUp, e);
}

void EventPermeate::OnPointerClick(eng::PointerEventData& e) {
    // One lookup serves both sends, so Submit and PointerClick start from the same object.
    eng::GameObject* go = TargetUnder(e);
    if (!go) return;
    eng::EventSystem::ExecuteHierarchy(go, eng::UiEventKind::Submit, e);
    eng::EventSystem::ExecuteHierarchy(go, eng::UiEventKind::PointerClick, e);
}
