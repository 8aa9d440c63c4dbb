/*
 * Keeps an opening in a dark frame over a target element. Update measures the target in the mask's
 * own space and PopulateDraw builds the frame around the stored bounds, while the touch test
 * measures the live target itself.
 */
#include "game/level/GuideMask.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/OverlayGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Live.h"

eng::RectTransform* GuideMask::OpenTarget() const {
    eng::RectTransform* t = Live(TargetItem);
    return t && t->gameObject().activeInHierarchy() ? t : nullptr;
}

void GuideMask::Update() {
    // Without an open target both corners stay at 0, an opening of no size.
    eng::Vec2 lo{0, 0}, hi{0, 0};
    auto* own = gameObject().GetComponent<eng::RectTransform>();
    if (eng::RectTransform* t = OpenTarget(); t && own) {
        auto corners = t->GetWorldCorners();
        // The bounds start from a real corner. Started from 0, a target spanning x 100 to 300
        // would get an opening from 0 to 300.
        lo = hi = [&] {
            eng::Vec3 p = own->transform().InverseTransformPoint(corners[0]);
            return eng::Vec2{p.x, p.y};
        }();
        for (const eng::Vec3& c : corners) {
            eng::Vec3 p = own->transform().InverseTransformPoint(c);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    targetMin = lo;
    targetMax = hi;
}

void GuideMask::PopulateDraw(eng::UiDrawBuilder& out) const {
    if (color.a <= 0) return;
    const eng::UiRect& r = out.rect();
    eng::Mesh frame;
    eng::AppendFrame(frame, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, targetMin, targetMax, eng::Rgba8::From(color));
    std::vector<eng::UiVertex> vertices;
    vertices.reserve(frame.positions.size());
    for (eng::Vec2 p : frame.positions) vertices.push_back({p, {}, color});
    out.Mesh(std::move(vertices), frame.indices, {}, material());
}

bool GuideMask::IsRaycastLocationValid(eng::Vec2 screen) const {
    eng::RectTransform* t = OpenTarget();
    // True means the mask takes the touch itself, so nothing beneath it receives it.
    if (!t || !IsRaycast) return true;
    const eng::Canvas* c = canvas();
    if (!c) return true;
    eng::Vec2 onCanvas = c->rootCanvas().ScreenToCanvas(screen);
    eng::Vec3 local = t->transform().InverseTransformPoint({onCanvas.x, onCanvas.y, 0});
    eng::UiRect rect = t->rect();
    bool inside = local.x >= rect.xMin() && local.x <= rect.xMax() && local.y >= rect.yMin() && local.y <= rect.yMax();
    // Edges count as inside: with a rectangle from -50 to 50, a touch at x 50 passes through and
    // one at 51 is caught.
    return !inside;
}
