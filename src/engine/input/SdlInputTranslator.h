#pragma once
#include <SDL_events.h>

#include <vector>

namespace eng {

class Input;

/// Turns SDL events into the raw input of an Input system: the one place where SDL's top-left,
/// y-down coordinates become the game's bottom-left, y-up screen pixels (over Input::ScreenSize()).
///
/// - Mouse button left is finger 0; other buttons are ignored. Mouse motion with it held moves
///   finger 0, without it is a hover. Mouse events SDL synthesises from touches are dropped (the
///   touch itself arrives as a finger event), as are touches it synthesises from the mouse.
/// - Touches take the lowest free finger index at contact (0, 1, ... in contact order while none
///   lifts); their normalised coordinates are scaled to the screen size.
/// - Keys: Space, Escape (and the phone's back, SDLK_AC_BACK) and F11, on press, not on auto-repeat.
class SdlInputTranslator {
public:
    /// `input` must outlive the translator.
    explicit SdlInputTranslator(Input& input) : m_input(input) {}

    /// Feeds `e` to the input when it is pointer or key input; returns whether it was.
    bool HandleSdlEvent(const SDL_Event& e);

private:
    struct Touch {
        SDL_TouchID device;
        SDL_FingerID finger;
        int index;
    };
    bool HandleMouse(const SDL_Event& e);
    bool HandleFinger(const SDL_Event& e);
    bool HandleKey(const SDL_Event& e);
    bool IndexInUse(int index) const;

    Input& m_input;
    std::vector<Touch> m_touches;
    bool m_mouseDown = false;
};

} // namespace eng
