/*
 * Passes the engine's pointer callbacks on to per-object handler lists and builds the two usual
 * button bindings on top of them. Get finds or adds the listener, so several bindings on one
 * object share the same lists and add to each other.
 */
#include "game/foundation/UIEventListener.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/foundation/GameManager2.h"

namespace {
constexpr float ButtonBackSeconds = 0.1f;
}

UIEventListener& UIEventListener::Get(eng::GameObject& go) {
    if (UIEventListener* listener = go.GetComponent<UIEventListener>()) return *listener;
    return *go.AddComponent<UIEventListener>();
}

void UIEventListener::BindPress(eng::GameObject& button, UIEventProxy work) {
    Get(button).OnMouseDown.AddListener(std::move(work));
}

void UIEventListener::BindGrowAndRelease(eng::GameObject& button, UIEventProxy work) {
    UIEventListener& listener = Get(button);
    listener.OnMouseDown.AddListener([](eng::GameObject& go) {
        // Without a shared manager the press does nothing, but the release still scales back and
        // runs the work.
        if (GameManager2* shared = GameManager2::Instance()) shared->BtnToBig(go);
    });
    listener.OnMouseUp.AddListener([work = std::move(work)](eng::GameObject& go) {
        eng::Tweens::Scale(go, 1.0f, ButtonBackSeconds);
        // An empty work is allowed here and leaves just the scaling.
        if (work) work(go);
    });
}

void UIEventListener::OnPointerClick(eng::PointerEventData&) { OnClick.Invoke(gameObject()); }
void UIEventListener::OnPointerEnter(eng::PointerEventData&) { OnMouseEnter.Invoke(gameObject()); }
void UIEventListener::OnPointerExit(eng::PointerEventData&) { OnMouseExit.Invoke(gameObject()); }
void UIEventListener::OnPointerDown(eng::PointerEventData&) { OnMouseDown.Invoke(gameObject()); }
void UIEventListener::OnPointerUp(eng::PointerEventData&) { OnMouseUp.Invoke(gameObject()); }
