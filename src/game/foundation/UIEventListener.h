#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"

#include <functional>

namespace eng {
class GameObject;
}

// A handler of a pointer event; it is given the listener's own object.
using UIEventProxy = std::function<void(eng::GameObject& go)>;

// How screens bind their buttons: lists of handlers for the press, the release, the click and the
// pointer entering and leaving, each called with the listener's object. Handlers run in the order
// they were added (one added twice runs twice); AddListener returns the id that removes it again.
// The release goes to the object that got the press, wherever the pointer is when it lifts.
class UIEventListener : public eng::Component,
                        public eng::IPointerClickHandler,
                        public eng::IPointerEnterHandler,
                        public eng::IPointerExitHandler,
                        public eng::IPointerDownHandler,
                        public eng::IPointerUpHandler {
public:
    eng::UiEvent<eng::GameObject&> OnClick;
    eng::UiEvent<eng::GameObject&> OnMouseEnter;
    eng::UiEvent<eng::GameObject&> OnMouseExit;
    eng::UiEvent<eng::GameObject&> OnMouseDown;
    eng::UiEvent<eng::GameObject&> OnMouseUp;

    // The listener of `go`, added when it has none.
    static UIEventListener& Get(eng::GameObject& go);

    // The two button forms of the screens. Acting on the press: `work` runs at the press.
    static void BindPress(eng::GameObject& button, UIEventProxy work);
    // Growing on the press (GameManager2::BtnToBig: bigger by `btnbig` with the button sound) and
    // acting on the release, whose first step scales the button back to 1 in 0.1 s.
    static void BindGrowAndRelease(eng::GameObject& button, UIEventProxy work);

    void OnPointerClick(eng::PointerEventData& e) override;
    void OnPointerEnter(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
};
