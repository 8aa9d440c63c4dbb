/*
 * Moves and fades one line of text in two stages. Entering resets the text, the alphas and the
 * scale, then starts the rise or restarts the kept one. The rise's completion starts the fade, and
 * the end of the fade's movement hides the panel by scaling it to zero.
 */
#include "game/foundation/ToastPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float StartY = -750;
constexpr float RiseY = -500;
constexpr float FadeY = -450;
constexpr float RiseSeconds = 1.0f;
constexpr float FadeSeconds = 0.5f;
constexpr float BackdropAlpha = 0.5f;

// Reads x afresh at each step, so only y is driven.
eng::Tween AnchoredYTo(eng::RectTransform& rect, float y, float seconds) {
    eng::RectTransform* rt = &rect; // the tween dies with the rectangle
    return eng::Tweens::To(
               rt, [rt] { return rt->anchoredPosition().y; },
               [rt](float v) { rt->SetAnchoredPosition({rt->anchoredPosition().x, v}); }, y, seconds)
        .SetUnscaled();
}

eng::Tween AlphaTo(eng::Graphic& graphic, float alpha, float seconds) {
    eng::Graphic* g = &graphic;
    return eng::Tweens::To(
               g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, seconds)
        .SetUnscaled();
}

} // namespace

eng::RectTransform* ToastPanel::Rect() const { return gameObject().GetComponent<eng::RectTransform>(); }

void ToastPanel::OnCreate() {
    if (eng::RectTransform* rect = Rect()) rect->SetAnchoredPosition({0, StartY});
}

void ToastPanel::OnEnter() {
    if (eng::Text* text = tipsText.Get()) text->text = NextText();
    if (eng::Image* backdrop = gameObject().GetComponentInChildren<eng::Image>()) backdrop->color.a = BackdropAlpha;
    if (eng::Text* text = gameObject().GetComponentInChildren<eng::Text>()) text->color.a = 1;
    // Undoes the zero scale that hid the panel after the last fade or exit.
    transform().SetLocalScale({1, 1, 1});
    // The finished rise stays active because auto-kill is off, so a later showing replays it from
    // StartY with its easing and completion handler intact.
    if (tw.IsActive()) {
        tw.Restart();
        return;
    }
    eng::RectTransform* rect = Rect();
    if (!rect) {
        eng::Log::ErrorOnce("toast-rect:" + gameObject().name(), "toast \"", gameObject().name(), "\" has no RectTransform");
        return;
    }
    tw = AnchoredYTo(*rect, RiseY, RiseSeconds)
             .SetEase(eng::Ease::OutExpo)
             .SetAutoKill(false)
             .OnComplete([this] { FadeAway(); });
}

// The earlier fade of a toast shown again during it is left to run out, hiding the new text too.
void ToastPanel::FadeAway() {
    // The three tweens run side by side for 0.5 s: both alphas go to 0 while y moves from -500 to
    // -450.
    if (eng::Image* backdrop = gameObject().GetComponentInChildren<eng::Image>()) AlphaTo(*backdrop, 0, FadeSeconds);
    if (eng::Text* text = gameObject().GetComponentInChildren<eng::Text>()) AlphaTo(*text, 0, FadeSeconds);
    eng::GameObject* panel = &gameObject(); // the tween dies with the panel's rectangle
    if (eng::RectTransform* rect = Rect())
        AnchoredYTo(*rect, FadeY, FadeSeconds).SetEase(eng::Ease::InExpo).OnComplete([panel] {
            panel->transform().SetLocalScale({0, 0, 0});
        });
}

// Hides at once by scale alone, leaving the object and the kept rise for the next showing.
void ToastPanel::OnExit() { transform().SetLocalScale({0, 0, 0}); }
