/*
 * Translates SDL mouse, touch and key events into Input's pointer events and key presses. Mouse
 * and touches share one set of finger indices: the left button uses 0, and each touch holds an
 * index in m_touches from contact to lift. Positions are scaled and flipped with Input's screen
 * size, which must be set before events arrive.
 */
#include "engine/input/SdlInputTranslator.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace eng {

namespace {
// SDL counts y down from the top; the game counts it up from the bottom.
Vec2 FromSdl(float x, float yDown, float height) { return {x, height - yDown}; }
} // namespace

// True means the event was recognized, even if nothing was fed for it, as with a right click;
// false covers other event types and unmapped keys.
bool SdlInputTranslator::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return HandleMouse(e);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return HandleFinger(e);
    case SDL_KEYDOWN:
        return HandleKey(e);
    default:
        return false;
    }
}

bool SdlInputTranslator::IndexInUse(int index) const {
    if (index == 0 && m_mouseDown) return true;
    return std::any_of(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.index == index; });
}

bool SdlInputTranslator::HandleMouse(const SDL_Event& e) {
    // The finger events carry touches; the mouse copies SDL makes of them would press twice.
    const Uint32 which = e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which;
    if (which == SDL_TOUCH_MOUSEID) return true;
    const float height = m_input.ScreenSize().y;
    if (e.type == SDL_MOUSEMOTION) {
        const Vec2 p = FromSdl(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), height);
        m_input.Feed({m_mouseDown ? PointerPhase::Move : PointerPhase::Hover, 0, p});
        return true;
    }
    if (e.button.button != SDL_BUTTON_LEFT) return true;
    const Vec2 p = FromSdl(static_cast<float>(e.button.x), static_cast<float>(e.button.y), height);
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (m_mouseDown || IndexInUse(0)) return true; // finger 0 is a touch right now
        m_mouseDown = true;
        m_input.Feed({PointerPhase::Down, 0, p});
    } else {
        // A press refused because a touch held finger 0 leaves m_mouseDown false, so its release
        // must not lift that touch.
        if (!m_mouseDown) return true;
        m_mouseDown = false;
        m_input.Feed({PointerPhase::Up, 0, p});
    }
    return true;
}

bool SdlInputTranslator::HandleFinger(const SDL_Event& e) {
    const SDL_TouchFingerEvent& t = e.tfinger;
    if (t.touchId == SDL_MOUSE_TOUCHID) return true; // the mouse, already handled as the mouse
    const Vec2 size = m_input.ScreenSize();
    // SDL gives touch positions as fractions of the window. On a 1000 by 2000 screen, (0.25, 0.25)
    // becomes 250 across and 2000 - 500 = 1500 up.
    const Vec2 p = FromSdl(t.x * size.x, t.y * size.y, size.y);
    // Both ids are compared, so equal finger ids on two devices remain separate touches.
    auto it = std::find_if(m_touches.begin(), m_touches.end(),
                           [&](const Touch& k) { return k.device == t.touchId && k.finger == t.fingerId; });
    if (e.type == SDL_FINGERDOWN) {
        if (it != m_touches.end()) {
            m_input.Feed({PointerPhase::Move, it->index, p});
            return true;
        }
        // Takes the lowest free index. If touches 0 and 1 are down and 0 lifts, the next touch
        // becomes 0 while the other stays 1.
        int index = 0;
        while (index < Input::kMaxFingers && IndexInUse(index)) ++index;
        if (index == Input::kMaxFingers) return true; // more fingers than we track
        m_touches.push_back({t.touchId, t.fingerId, index});
        m_input.Feed({PointerPhase::Down, index, p});
        return true;
    }
    if (it == m_touches.end()) return true; // a finger we never saw go down (or one too many)
    if (e.type == SDL_FINGERMOTION) {
        m_input.Feed({PointerPhase::Move, it->index, p});
    } else {
        // Fed before the erase, which invalidates the iterator and frees the index for the next
        // touch.
        m_input.Feed({PointerPhase::Up, it->index, p});
        m_touches.erase(it);
    }
    return true;
}

bool SdlInputTranslator::HandleKey(const SDL_Event& e) {
    // Key repeats are swallowed so that holding a key counts as one press.
    if (e.key.repeat) return true;
    switch (e.key.keysym.sym) {
    case SDLK_SPACE: m_input.FeedKey(KeyCode::Space); return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: m_input.FeedKey(KeyCode::Escape); return true;
    case SDLK_F11: m_input.FeedKey(KeyCode::F11); return true;
    default: return false;
    }
}

} // namespace eng
