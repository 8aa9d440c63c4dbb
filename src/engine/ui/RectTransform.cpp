/*
 * Computes a UI rectangle from its parent's rectangle, anchors, pivot and sizeDelta, and keeps the
 * transform's local position in step. The anchored position is not stored but derived as local
 * position minus AnchorReference. Layout setters therefore go through ChangeLayout, which holds it
 * fixed and passes a changed rectangle down to the children. A pending position waits until
 * ApplyPending, which the code runs before it relies on the local position.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
} // namespace

void RectTransform::Awake() { ApplyPending(); }

void RectTransform::SetPendingAnchoredPosition(Vec2 p) {
    // The local position is saved too, so that later movement can be told apart from the pending
    // value.
    m_pending = Pending{p, gameObject().transform().localPosition().xy()};
}

void RectTransform::ApplyPending() const {
    if (!m_pending) return;
    const Pending pending = *m_pending;
    m_pending.reset();
    Transform& t = gameObject().transform();
    Vec3 local = t.localPosition();
    // Movement since the value was set is kept: pending (10, 20) and a move of (5, 0) end at the
    // reference plus (15, 20).
    Vec2 moved = local.xy() - pending.localWhenSet;
    Vec2 ref = AnchorReference(ParentRect());
    t.SetLocalPosition({ref.x + pending.anchored.x + moved.x, ref.y + pending.anchored.y + moved.y, local.z});
}

// Recurses upward through rect() on each call, with nothing cached. Without a parent RectTransform
// it yields a default rectangle.
UiRect RectTransform::ParentRect() const {
    GameObject* parent = gameObject().parent();
    if (!parent) return {};
    const RectTransform* prt = parent->GetComponent<RectTransform>();
    return prt ? prt->rect() : UiRect{};
}

// The result is relative to the pivot. A parent width of 200, anchors 0 to 1 and sizeDelta -20
// give 180; pivot 0.5 places it from -90 to 90.
UiRect RectTransform::RectIn(const UiRect& parentRect) const {
    Vec2 size = Mul(parentRect.size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
    Vec2 anchor = m_anchorMin + Mul(m_anchorMax - m_anchorMin, m_pivot);
    return parentRect.min() + Mul(parentRect.size(), anchor);
}

UiRect RectTransform::rect() const { return RectIn(ParentRect()); }

Vec2 RectTransform::anchoredPosition() const {
    ApplyPending();
    return gameObject().transform().localPosition().xy() - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    // An explicit position replaces a pending one, which would otherwise overwrite it later.
    m_pending.reset();
    Transform& t = gameObject().transform();
    Vec2 ref = AnchorReference(ParentRect());
    t.SetLocalPosition({ref.x + p.x, ref.y + p.y, t.localPosition().z});
}

template <class F> void RectTransform::ChangeLayout(F&& change) {
    ApplyPending();
    UiRect parent = ParentRect();
    // The anchored position and old rectangle must be taken before change() alters the fields they
    // depend on.
    Vec2 anchored = gameObject().transform().localPosition().xy() - AnchorReference(parent);
    UiRect oldRect = RectIn(parent);
    change();
    Transform& t = gameObject().transform();
    Vec2 ref = AnchorReference(parent);
    // With a parent from -100 to 100, pivot 0.5 and both anchors at 0.5, lowering anchorMin to 0
    // moves the reference from 0 to -50, so an anchored 10 goes from local 10 to -40.
    t.SetLocalPosition({ref.x + anchored.x, ref.y + anchored.y, t.localPosition().z});
    UiRect newRect = RectIn(parent);
    if (!(newRect == oldRect)) ReplaceChildren(oldRect, newRect);
}

void RectTransform::SetAnchorMin(Vec2 v) { ChangeLayout([&] { m_anchorMin = v; }); }
void RectTransform::SetAnchorMax(Vec2 v) { ChangeLayout([&] { m_anchorMax = v; }); }
void RectTransform::SetPivot(Vec2 v) { ChangeLayout([&] { m_pivot = v; }); }
void RectTransform::SetSizeDelta(Vec2 v) { ChangeLayout([&] { m_sizeDelta = v; }); }

void RectTransform::ReplaceChildren(const UiRect& oldRect, const UiRect& newRect) const {
    for (GameObject* child : gameObject().Children())
        if (const RectTransform* rt = child->GetComponent<RectTransform>()) rt->PlaceInParent(oldRect, newRect);
}

// Both parent rectangles are passed in because the parent's fields already hold the new layout, so
// ParentRect could no longer give the old one.
void RectTransform::PlaceInParent(const UiRect& oldParent, const UiRect& newParent) const {
    // A pending content position is an anchoredPosition already: it lands right when applied.
    if (!m_pending) {
        Transform& t = gameObject().transform();
        Vec3 local = t.localPosition();
        Vec2 anchored = local.xy() - AnchorReference(oldParent);
        Vec2 ref = AnchorReference(newParent);
        t.SetLocalPosition({ref.x + anchored.x, ref.y + anchored.y, local.z});
    }
    UiRect before = RectIn(oldParent), after = RectIn(newParent);
    // A child with fixed anchors may move while its own rectangle stays the same; its children
    // then keep their local positions and the recursion stops.
    if (!(before == after)) ReplaceChildren(before, after);
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    UiRect r = rect();
    return {Vec3{r.xMin(), r.yMin()}, Vec3{r.xMin(), r.yMax()}, Vec3{r.xMax(), r.yMax()}, Vec3{r.xMax(), r.yMin()}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    // Must precede WorldMatrix, which depends on the local position.
    ApplyPending();
    std::array<Vec3, 4> c = GetLocalCorners();
    const Transform& t = gameObject().transform();
    Affine2 m = t.WorldMatrix();
    float z = t.WorldZ();
    for (Vec3& p : c) p = Vec3(m.Apply(p.xy()), z);
    return c;
}

UiRect RectTransform::BoundsRelativeTo(const RectTransform& root) const {
    std::array<Vec3, 4> world = GetWorldCorners();
    Affine2 toRoot = root.gameObject().transform().WorldMatrix().Inverse();
    std::array<Vec2, 4> pts;
    for (int i = 0; i < 4; ++i) pts[i] = toRoot.Apply(world[i].xy());
    // A rotated rectangle yields the axis-aligned box around its four corners in root's space.
    return UiRect::Bounds(pts.begin(), pts.end());
}

std::optional<Vec2> RectTransform::ScreenPointToLocal(Vec2 screen) const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    Affine2 world = gameObject().transform().WorldMatrix();
    // A matrix flattened by zero scale has no inverse, so no local point exists.
    if (std::fabs(world.Det()) < 1e-12f) return std::nullopt;
    return world.Inverse().Apply(canvas->ScreenToCanvas(screen));
}

} // namespace eng
