#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"
#include "engine/ui/UiRect.h"

namespace eng {

/// A scroll view: `content` moves inside `viewport` (or the scroll view's own rectangle) when
/// dragged, coasts after the release with a decelerating velocity, and springs back when pulled
/// past its edges. A press on the content stops the coasting. All its motion runs on unscaled
/// time, so the view scrolls while the game's time stands still.
///
/// Distances are canvas units in the viewport's space; the content is expected to be a child of
/// the viewport. onValueChanged reports normalizedPosition in every frame in which the content or
/// either rectangle moved.
///
/// Extension points: every content move goes through SetContentAnchoredPosition, which a subclass
/// may override to refuse moves (calling ApplyContentAnchoredPosition for those it accepts);
/// BeforeDragMove and AfterEndDrag report the drag; SetCoastInUpdate moves the coasting and
/// elastic return from LateUpdate to Update. The frame hooks are sealed; override none of them.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType {
        Unrestricted, // the content may go anywhere
        Elastic,      // pulled past an edge it resists, and springs back after the release
        Clamped,      // it stops at the edges
    };

    Handle<RectTransform> content;
    /// The visible area; unset, the scroll view's own rectangle.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Time scale of the spring back, seconds (smaller is stiffer).
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the velocity left after one second of coasting.
    float decelerationRate = 0.135f;
    UiEvent<Vec2> onValueChanged;

    /// Canvas units per second of the content's coasting (or of the drag, while dragging).
    Vec2 velocity() const { return m_velocity; }
    void SetVelocity(Vec2 v) { m_velocity = v; }
    /// Ends the coasting at once.
    void StopMovement() { m_velocity = {}; }
    bool isDragging() const { return m_dragging; }
    /// How far the content is scrolled: 0 at its left (bottom) edge, 1 at its right (top) edge.
    Vec2 normalizedPosition();

    void OnInitializePotentialDrag(PointerEventData& e) final;
    void OnBeginDrag(PointerEventData& e) final;
    void OnDrag(PointerEventData& e) final;
    void OnEndDrag(PointerEventData& e) final;

    /// The spring of the elastic return (a critically damped spring with a time scale of
    /// `smoothTime` seconds), as the phone engine's UI computes it. Updates `velocity`.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
    /// How far content pulled `overStretch` past an edge is drawn, for a view `viewSize` long.
    static float RubberDelta(float overStretch, float viewSize);

protected:
    /// Every move of the content the scroll view makes (drag, coasting, spring) comes here; the
    /// default applies it. An override refuses a move by not passing it on.
    virtual void SetContentAnchoredPosition(Vec2 position) { ApplyContentAnchoredPosition(position); }
    /// Moves the content along the enabled axes.
    void ApplyContentAnchoredPosition(Vec2 position);
    /// A drag movement arrived; the content has not followed it yet.
    virtual void BeforeDragMove(const PointerEventData&) {}
    /// The drag ended; the content coasts from here.
    virtual void AfterEndDrag(const PointerEventData&) {}
    /// True runs the coasting and elastic return in Update rather than LateUpdate.
    void SetCoastInUpdate(bool inUpdate) { m_coastInUpdate = inUpdate; }

    friend void RegisterUiTypes();

private:
    void Update() final;
    void LateUpdate() final;
    void Coast();
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    RectTransform* viewRect() const;

    Vec2 m_velocity;
    bool m_dragging = false;
    bool m_coastInUpdate = false;
    Vec2 m_pointerStartLocal;
    Vec2 m_contentStartPosition;
    UiRect m_viewBounds;
    UiRect m_contentBounds;
    UiRect m_prevViewBounds;
    UiRect m_prevContentBounds;
    Vec2 m_prevPosition;
    mutable Handle<RectTransform> m_ownRect;
};

} // namespace eng
