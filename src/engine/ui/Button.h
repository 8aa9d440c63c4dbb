#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"

namespace eng {

/// A plain button: a click (press and release over it) or a submit runs onClick.
class Button final : public Component, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> onClick;
    /// Off ignores clicks (the button still blocks touches through its graphic).
    bool interactable = true;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;

private:
    void Press();
};

} // namespace eng
