/*
 * Adds up unscaled frame time over the content moves that follow a drag; past the limit it stops
 * the movement and gives the notice armed at the drag's end.
 */
#include "game/foundation/ScrollRectMe.h"

#include "engine/core/Time.h"

ScrollRectMe::ScrollRectMe() { SetCoastInUpdate(true); }

ScrollRectMe::ScrollRectMe(const ScrollRectMe& other) : eng::ScrollRect(other), inertiaMaxTime(other.inertiaMaxTime) {
    SetCoastInUpdate(true);
}

void ScrollRectMe::BeforeDragMove(const eng::PointerEventData&) { m_coastTime = 0; }

void ScrollRectMe::AfterEndDrag(const eng::PointerEventData&) {
    m_coastTime = 0;
    m_pendingStop = stopScrollCallback;
}

void ScrollRectMe::SetContentAnchoredPosition(eng::Vec2 position) {
    if (m_coastTime < inertiaMaxTime) {
        ApplyContentAnchoredPosition(position);
        m_coastTime += eng::Time::unscaledDeltaTime();
        return;
    }
    if (!m_pendingStop) return;
    StopMovement();
    // Emptied before the call, so a notice armed during the callback is not wiped afterwards.
    auto stop = std::move(m_pendingStop);
    m_pendingStop = nullptr;
    stop(gameObject());
}
