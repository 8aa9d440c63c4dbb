#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace eng {

/// The rectangle of a UI element, beside its object's Transform.
///
/// Units are canvas units. The rectangle is laid out in the parent's rectangle (a parent without a
/// RectTransform counts as a zero-size rectangle at its origin): its corners sit at the anchors
/// (fractions of the parent's rectangle) plus `sizeDelta`, around the pivot (a fraction of the
/// element's own rectangle), exactly as a phone engine's UI lays it out.
///
/// Rule between the two: the Transform's localPosition (x, y) is the element's pivot in the parent's
/// local space and is the one stored truth. anchoredPosition is derived from it: the pivot's offset
/// from the anchor reference point. Setting anchoredPosition writes localPosition; moving the
/// Transform (tweens, SetPosition) moves anchoredPosition with it. When this rectangle changes size
/// or shape (sizeDelta, anchors, pivot, or a parent that stretches it), children keep their
/// anchoredPosition and their localPosition is rewritten. localPosition z, rotation and scale are
/// the Transform's alone.
///
/// Content may give "anchoredPosition": it is applied when the element wakes (its parents exist by
/// then), or earlier when code reads or sets the placement. A move of the Transform made before
/// that (a screen nudging a hidden block at set-up) is kept on top of the content's placement.
class RectTransform final : public Component {
public:
    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    Vec2 pivot() const { return m_pivot; }
    Vec2 sizeDelta() const { return m_sizeDelta; }
    /// Each setter keeps anchoredPosition (so the element may move) and re-places the children.
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);

    /// Pivot relative to the anchor reference point, canvas units.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    /// The element's rectangle in its own local space (the pivot is the origin).
    UiRect rect() const;
    /// The parent's rect(), or a zero-size rectangle at the origin without a parent RectTransform.
    UiRect ParentRect() const;

    /// Corners in world space (canvas space for UI): bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    /// Corners in the element's own space, in the same order.
    std::array<Vec3, 4> GetLocalCorners() const;
    /// The bounds of this rectangle's corners in `root`'s local space (this element only; children
    /// are not gathered).
    UiRect BoundsRelativeTo(const RectTransform& root) const;
    /// The point of the element's local plane under a screen position (pixels, bottom-left origin),
    /// through the canvas above it; nullopt without a canvas or for a collapsed (scale 0) element.
    std::optional<Vec2> ScreenPointToLocal(Vec2 screen) const;

    // Layout maths for a given parent rectangle (the UI pass walks down with parents known).
    /// This element's local rectangle inside `parentRect`.
    UiRect RectIn(const UiRect& parentRect) const;
    /// The point of the parent's local space that anchoredPosition is measured from.
    Vec2 AnchorReference(const UiRect& parentRect) const;

    /// Content value for anchoredPosition, applied on wake (see the class comment).
    void SetPendingAnchoredPosition(Vec2 p);
    /// Applies a content anchoredPosition not applied yet (the UI pass calls it before reading the
    /// Transform; nothing happens when there is none).
    void ApplyPending() const;

private:
    void Awake() override;
    /// Applies a change of the own layout values that may move this element and resize its rect.
    template <class F> void ChangeLayout(F&& change);
    /// This rectangle was `oldRect` and is now rect(): children keep their anchoredPosition.
    void ReplaceChildren(const UiRect& oldRect, const UiRect& newRect) const;
    void PlaceInParent(const UiRect& oldParent, const UiRect& newParent) const;

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_sizeDelta{100, 100};
    struct Pending {
        Vec2 anchored;
        Vec2 localWhenSet; // what the Transform held then, to tell later moves apart
    };
    mutable std::optional<Pending> m_pending;

    friend void RegisterUiTypes();
};

} // namespace eng
