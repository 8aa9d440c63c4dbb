#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"

namespace eng {

/// A plain button: a click (press and release over it) or a submit runs onClick. With a
/// pressedSprite, the Image on the same object shows it while a pointer holds the button down.
class Button final : public Component,
                     public IPointerClickHandler,
                     public ISubmitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler {
public:
    UiEvent<> onClick;
    /// Off ignores clicks (the button still blocks touches through its graphic).
    bool interactable = true;
    /// The held-down look ("UI/Kit/button_green_pressed"); empty keeps the sprite as it is.
    std::string pressedSprite;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    void OnDisable() override;
    void Press();
    void Release();

    bool m_held = false;
    std::string m_releasedSprite;
};

} // namespace eng
