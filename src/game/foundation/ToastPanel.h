#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelBase.h"

#include <string>

namespace eng {
class RectTransform;
}

// A short line of text that rises from below the middle of the screen, stays a moment and fades
// away, on unscaled time so it moves while the game's time stands still. Shown beside the panel
// stack, never on it. The first image among the panel's children is the line's backdrop and the
// first text its text. TipsPanel and Tips2Panel are its two looks.
class ToastPanel : public PanelBase {
public:
    ToastPanel() = default;
    ToastPanel(const ToastPanel& other) : PanelBase(other), tipsText(other.tipsText) {}

    // The rise, made on the first showing and restarted by every later one.
    eng::Tween tw;
    // The line of text.
    eng::Handle<eng::Text> tipsText;

    void OnEnter() override;
    void OnExit() override;

protected:
    // The text to show next.
    virtual const std::string& NextText() const = 0;

private:
    void OnCreate() override;
    eng::RectTransform* Rect() const;
    void FadeAway();
};
