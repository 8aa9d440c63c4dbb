/*
 * Relates canvas units to screen pixels and registers enabled canvases with the UI system. Scale
 * comes from the root canvas, so nested canvases share one factor, and a root's RectTransform is
 * kept at the screen size in canvas units.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
// Disabled canvases are passed over, so a canvas below only disabled ones counts as a root.
const Canvas* ParentCanvas(const Canvas& c) {
    for (GameObject* g = c.gameObject().parent(); g; g = g->parent())
        if (const Canvas* p = g->GetComponent<Canvas>(); p && p->isActiveAndEnabled()) return p;
    return nullptr;
}
} // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

const Canvas& Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* p = ParentCanvas(*c)) c = p;
    return *c;
}

float Canvas::OwnScaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor(UiSystem::Get().ScreenSize()) : 1.0f;
}

float Canvas::scaleFactor() const { return rootCanvas().OwnScaleFactor(); }

Vec2 Canvas::size() const { return UiSystem::Get().ScreenSize() / scaleFactor(); }

// The canvas origin is the screen centre. On a 720 x 1280 screen at scale 2, canvas point (10, 0)
// lands on pixel (380, 640).
Affine2 Canvas::CanvasToScreenMatrix() const {
    return Affine2::Translate(UiSystem::Get().ScreenSize() * 0.5f) * Affine2::Scale({scaleFactor(), scaleFactor()});
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const { return CanvasToScreenMatrix().Apply(canvasPoint); }

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return CanvasToScreenMatrix().Inverse().Apply(screen); }

void Canvas::Refresh() {
    // A nested canvas keeps its own layout.
    if (!isRootCanvas()) return;
    Transform& t = gameObject().transform();
    t.SetLocalEulerAngles({});
    t.SetLocalScale(Vec3::One());
    t.SetPosition({0, 0, t.position().z});
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    Vec2 size = UiSystem::Get().ScreenSize() / OwnScaleFactor();
    // Each value is compared first, so an unchanged canvas makes no setter calls here.
    if (!(rt->anchorMin() == Vec2{0.5f, 0.5f})) rt->SetAnchorMin({0.5f, 0.5f});
    if (!(rt->anchorMax() == Vec2{0.5f, 0.5f})) rt->SetAnchorMax({0.5f, 0.5f});
    if (!(rt->pivot() == Vec2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    if (!(rt->sizeDelta() == size)) rt->SetSizeDelta(size);
}

void Canvas::OnEnable() {
    UiSystem::Get().AddCanvas(*this);
    Refresh();
}

void Canvas::OnDisable() {
    // The UI system may not exist at this point, and then there is nothing to unregister from.
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveCanvas(*this);
}

} // namespace eng
