#pragma once
#include "engine/ui/ScrollRect.h"

#include <functional>

namespace eng {
class GameObject;
}

// A scroll view whose coasting after a drag is cut off after `inertiaMaxTime` seconds (unscaled),
// with one stop notice per drag: when the cut-off comes, the movement stops and
// `stopScrollCallback` is called with the view's object. Its coasting runs in the frame update.
class ScrollRectMe : public eng::ScrollRect {
public:
    ScrollRectMe();
    ScrollRectMe(const ScrollRectMe& other);

    // Seconds of coasting allowed after a drag.
    float inertiaMaxTime = 0.5f;
    std::function<void(eng::GameObject& go)> stopScrollCallback;

protected:
    void SetContentAnchoredPosition(eng::Vec2 position) override;
    void BeforeDragMove(const eng::PointerEventData& e) override;
    void AfterEndDrag(const eng::PointerEventData& e) override;

private:
    float m_coastTime = 0;
    // The stop notice of the current coast, until it has been given.
    std::function<void(eng::GameObject& go)> m_pendingStop;
};
