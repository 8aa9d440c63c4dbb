/*
 * Remembers which UI components sit on an object, so that repeated walks skip the dynamic_cast
 * tests. Get finds the node by instance id, lets Current check it, and has Fill rebuild it when
 * the component count differs or a cached component is gone.
 */
#include "engine/ui/UiNodeCache.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IRaycastFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
template <class T> bool Stale(const Handle<T>& h) {
    // A handle that was never set records that no such component was found, so it does not force a
    // refill.
    if (!h.WasSet()) return false;
    const T* t = h.Get();
    return !t || t->IsDestroyed();
}
} // namespace

bool UiNodeCache::Current(const Node& n, const GameObject& go) {
    if (n.componentCount != go.Components().size()) return false;
    if (Stale(n.rect) || Stale(n.graphic) || Stale(n.canvas) || Stale(n.mask) || Stale(n.rectMask)) return false;
    for (auto& f : n.filters)
        if (Stale(f.first)) return false;
    return true;
}

void UiNodeCache::Fill(Node& n, const GameObject& go) {
    n = {};
    n.componentCount = go.Components().size();
    for (auto& owned : go.Components()) {
        Component* c = owned.get();
        if (c->IsDestroyed()) continue;
        // The first live component of each kind wins, while filters are all kept. The tests are
        // independent because one component may match several, such as a graphic that is also a
        // filter.
        if (auto* rt = dynamic_cast<RectTransform*>(c); rt && !n.rect.WasSet()) n.rect = rt;
        if (auto* g = dynamic_cast<Graphic*>(c); g && !n.graphic.WasSet()) n.graphic = g;
        if (auto* cv = dynamic_cast<Canvas*>(c); cv && !n.canvas.WasSet()) n.canvas = cv;
        if (auto* m = dynamic_cast<Mask*>(c); m && !n.mask.WasSet()) n.mask = m;
        if (auto* m = dynamic_cast<RectMask2D*>(c); m && !n.rectMask.WasSet()) n.rectMask = m;
        if (auto* f = dynamic_cast<const IRaycastFilter*>(c)) n.filters.emplace_back(c, f);
    }
}

const UiNodeCache::Node& UiNodeCache::Get(const GameObject& go) {
    Node& n = m_nodes[go.InstanceId()];
    if (!Current(n, go)) Fill(n, go);
    return n;
}

void UiNodeCache::Forget(const GameObject& go) { m_nodes.erase(go.InstanceId()); }

} // namespace eng
