/*
 * Runs onClick for clicks and submits while the button is enabled and interactable, and swaps the
 * Image's sprite while it is held.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace eng {

void Button::Press() {
    if (isActiveAndEnabled() && interactable) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }
void Button::OnSubmit(PointerEventData&) { Press(); }

void Button::OnPointerDown(PointerEventData&) {
    // A second press while held must not save the pressed sprite as the one to restore.
    if (m_held || !interactable || pressedSprite.empty()) return;
    Image* image = GetComponent<Image>();
    if (!image) return;
    m_releasedSprite = image->sprite;
    image->sprite = pressedSprite;
    m_held = true;
}

void Button::OnPointerUp(PointerEventData&) { Release(); }

// A button hidden while held must not come back pressed.
void Button::OnDisable() { Release(); }

void Button::Release() {
    if (!m_held) return;
    m_held = false;
    if (Image* image = GetComponent<Image>()) image->sprite = m_releasedSprite;
}

} // namespace eng
