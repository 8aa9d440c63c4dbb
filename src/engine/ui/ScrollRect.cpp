/*
 * Moves a content rectangle inside a view from two sources: drag events, and a per-frame step that
 * coasts, springs back and reports changes. Both measure the view and content bounds in the view's
 * space, ask CalculateOffset how far a move would leave a gap at an edge, and hand the corrected
 * position to SetContentAnchoredPosition. The bounds are cached, so UpdateBounds must run before
 * CalculateOffset. While a drag is on, the frame step only tracks velocity, which the coasting
 * then starts from.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

namespace {
float& Axis(Vec2& v, int i) { return i == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int i) { return i == 0 ? v.x : v.y; }
} // namespace

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0) == (out > originalTarget)) {
        out = originalTarget;
        velocity = dt > 0 ? (out - originalTarget) / dt : 0;
    }
    return out;
}

// The result keeps the sign of the pull and approaches viewSize without reaching it: a pull of 100
// in a view of 200 gives about 43.
float ScrollRect::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    RectTransform* own = m_ownRect.Get();
    // The cached handle counts only while it resolves to a component on this very object;
    // otherwise it is looked up again. The result can still be null, so callers check it.
    if (!own || &own->gameObject() != &gameObject()) {
        own = GetComponent<RectTransform>();
        m_ownRect = own;
    }
    return own;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view) return;
    m_viewBounds = view->rect();
    if (!c) {
        m_contentBounds = {};
        return;
    }
    UiRect b = c->BoundsRelativeTo(*view);
    // Content smaller than the view counts as view-sized, placed by its pivot, so it has nowhere to go.
    Vec2 size = b.size(), centre = b.center(), pivot = c->pivot();
    for (int i = 0; i < 2; ++i) {
        float excess = Axis(m_viewBounds.size(), i) - Axis(size, i);
        if (excess > 0) {
            // The pivot decides which edge holds still: content 0..100 with pivot 0 in a view 200
            // long becomes 0..200, with pivot 1 it becomes -100..100.
            Axis(centre, i) -= excess * (Axis(pivot, i) - 0.5f);
            Axis(size, i) = Axis(m_viewBounds.size(), i);
        }
    }
    m_contentBounds = UiRect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
}

// Returns the correction that closes a gap after moving the content by delta. With the view's left
// edge at 0 and the content's at 20, offset.x is -20. UpdateBounds makes the content at least
// view-sized, so at most one side per axis can show a gap.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 min = m_contentBounds.min() + delta, max = m_contentBounds.max() + delta;
    if (horizontal) {
        float minOffset = m_viewBounds.xMin() - min.x, maxOffset = m_viewBounds.xMax() - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = m_viewBounds.yMin() - min.y, maxOffset = m_viewBounds.yMax() - max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::ApplyContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    // The cached bounds must follow the move, since later steps in the same frame compare against
    // them.
    UpdateBounds();
}

Vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vec2 out;
    for (int i = 0; i < 2; ++i) {
        float viewMin = Axis(m_viewBounds.min(), i), contentMin = Axis(m_contentBounds.min(), i);
        float range = Axis(m_contentBounds.size(), i) - Axis(m_viewBounds.size(), i);
        // A view 0..100 over content -50..250 has a range of 200 and gives 50 / 200 = 0.25.
        // Without a range to scroll, the answer is 0 or 1, which avoids dividing by zero.
        Axis(out, i) = range <= 0.001f ? (viewMin > contentMin ? 1.0f : 0.0f) : (viewMin - contentMin) / range;
    }
    return out;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || !view || !c) return;
    UpdateBounds();
    std::optional<Vec2> local = view->ScreenPointToLocal(e.position);
    if (!local) return;
    // The pointer is kept in the view's space because the content's own space moves with the drag.
    m_pointerStartLocal = *local;
    m_contentStartPosition = c->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    BeforeDragMove(e);
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!m_dragging || !isActiveAndEnabled() || !view || !c) return;
    std::optional<Vec2> local = view->ScreenPointToLocal(e.position);
    if (!local) return;
    UpdateBounds();
    // Computed from the start of the drag rather than summed from event deltas, so movement
    // swallowed at an edge does not shift the content against the pointer.
    Vec2 position = m_contentStartPosition + (*local - m_pointerStartLocal);
    Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The line above put the content exactly at the edge; this lets part of the pull back in.
        // For offset.x = -100 and a view 200 wide, the content ends about 43 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    // Cleared before the hook, so an override of AfterEndDrag already sees isDragging() false.
    m_dragging = false;
    AfterEndDrag(e);
}

void ScrollRect::Update() {
    if (m_coastInUpdate) Coast();
}

void ScrollRect::LateUpdate() {
    if (!m_coastInUpdate) Coast();
}

void ScrollRect::Coast() {
    RectTransform* c = content.Get();
    if (!c || !viewRect()) return;
    // A view drawn at scale 0 (a panel about to pop in) has no shape to keep the content in: its
    // bounds would read as a point and spring the content away once it grows.
    if (std::fabs(viewRect()->gameObject().transform().WorldMatrix().Det()) < 1e-12f) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (dt > 0 && !m_dragging && (!(offset == Vec2{}) || !(m_velocity == Vec2{}))) {
        Vec2 start = c->anchoredPosition();
        Vec2 position = start;
        for (int i = 0; i < 2; ++i) {
            float& v = Axis(m_velocity, i);
            if (movementType == MovementType::Elastic && Axis(offset, i) != 0) {
                // The spring takes over the coasting velocity, so content flung past an edge slows
                // and returns without a jump. It works with inertia off too.
                Axis(position, i) = SmoothDamp(Axis(start, i), Axis(start, i) + Axis(offset, i), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, a
                // velocity of 1000 is about 367 after half a second, in however many steps.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(position, i) += v * dt;
            } else {
                v = 0;
            }
        }
        // The bounds still describe the content at start, so the delta is measured from there.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - start);
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && inertia && dt > 0) {
        // m_prevPosition still holds the last recorded position here, so this must come before it
        // is updated below. Blending by dt * 10 evens out uneven pointer events.
        Vec2 dragVelocity = (c->anchoredPosition() - m_prevPosition) / dt;
        m_velocity = Vec2::Lerp(m_velocity, dragVelocity, std::min(1.0f, dt * 10));
    }
    Vec2 now = c->anchoredPosition();
    if (!(m_viewBounds == m_prevViewBounds) || !(m_contentBounds == m_prevContentBounds) || !(now == m_prevPosition)) {
        // Stored before the listeners run, so content moved by a listener counts as a change in
        // the next frame.
        m_prevViewBounds = m_viewBounds;
        m_prevContentBounds = m_contentBounds;
        m_prevPosition = now;
        onValueChanged.Invoke(normalizedPosition());
    }
}

} // namespace eng
