/*
 * Clicks and submits share one path, which ignores them while inactive or not interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::Press() {
    if (isActiveAndEnabled() && interactable) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }
void Button::OnSubmit(PointerEventData&) { Press(); }

} // namespace eng
