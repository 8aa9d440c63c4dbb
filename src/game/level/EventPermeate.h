#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEventHandlers.h"

namespace eng {
class GameObject;
struct PointerEventData;
}

// Lets the touches a darkening image catches through to one object, when that object lies under
// the finger: the spotlight covers the screen, yet the framed button still works.
class EventPermeate : public eng::Component,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler,
                      public eng::IPointerClickHandler {
public:
    eng::Handle<eng::GameObject> target;

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;

private:
    // The target, when a raycast at the event's position finds it (or one of its children).
    eng::GameObject* TargetUnder(const eng::PointerEventData& e) const;
};
