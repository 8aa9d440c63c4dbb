/*
 * Sorts the registered canvases into layers and walks each layer's objects, handing transform,
 * rectangle and clip down to a visitor. Raycasts and drawing are two visitors over that same walk,
 * so hits are tested against the geometry that is drawn. The input phase refits the canvases
 * before pointer events run; the post-late-update phase compares trigger rectangles with the
 * overlaps kept from the pass before. Filters and trigger handlers are game code, so their
 * components are held by handle and looked up again before each call.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IRaycastFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiTrigger.h"

namespace eng {

namespace {

// Get() is reached from every text drawn each frame; remember the last engine's system.
UiSystem* g_cached = nullptr;
const Engine* g_cachedEngine = nullptr;

// A zero scale on either axis gives a determinant of 0 and leaves no inverse to take. A scale of
// 0.001 on both axes gives 1e-6 and still counts as usable.
bool Collapsed(const Affine2& m) { return std::fabs(m.Det()) < 1e-12f; }

// All four corners are transformed because a rotation can make any of them the outermost. A 2 by 2
// square turned 45 degrees gets a box about 2.83 wide, so the clip of a rotated mask is larger
// than the mask.
UiRect ScreenBounds(const Affine2& toScreen, const UiRect& r) {
    Vec2 pts[4] = {toScreen.Apply(r.min()), toScreen.Apply({r.xMin(), r.yMax()}), toScreen.Apply(r.max()),
                   toScreen.Apply({r.xMax(), r.yMin()})};
    return UiRect::Bounds(pts, pts + 4);
}

template <class T> void Prune(std::vector<Handle<T>>& v) {
    std::erase_if(v, [](const Handle<T>& h) { return !h.Get(); });
}

// A repeated registration keeps the item's first place in the list, which decides ties between
// canvases of equal sorting order.
template <class T> void AddOnce(std::vector<Handle<T>>& v, T& item) {
    for (auto& h : v)
        if (h.Get() == &item) return;
    v.emplace_back(&item);
}

/// Removes `item`, and the dead handles met on the way.
template <class T> void RemoveItem(std::vector<Handle<T>>& v, T& item) {
    std::erase_if(v, [&](const Handle<T>& h) { return !h.Get() || h.Get() == &item; });
}

} // namespace

UiSystem::UiSystem() : m_events(*this) {}

UiSystem::~UiSystem() {
    // The cache may hold another engine's system, which must stay. Left pointing here, it would
    // dangle, and a new engine at the same address would match it.
    if (g_cached == this) {
        g_cached = nullptr;
        g_cachedEngine = nullptr;
    }
}

UiSystem& UiSystem::Get() {
    Engine& e = Engine::Current();
    if (g_cached && g_cachedEngine == &e) return *g_cached;
    UiSystem* s = e.GetSystem<UiSystem>();
    if (!s) s = &e.AddSystem<UiSystem>();
    g_cached = s;
    g_cachedEngine = &e;
    return *s;
}

UiSystem* UiSystem::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& e = Engine::Current();
    // Unlike Get(), this neither adds a system nor fills the cache.
    if (g_cached && g_cachedEngine == &e) return g_cached;
    return e.GetSystem<UiSystem>();
}

void UiSystem::SetScreenSize(Vec2 pixels) {
    m_screen = pixels;
    RefreshCanvases();
}

void UiSystem::SetTextMeasure(TextMeasure fn) {
    // An empty function is caught before wrapping: the lambda around it would count as set, and
    // MeasureText would call it instead of falling back to the approximation.
    if (!fn) {
        m_measure = nullptr;
        return;
    }
    m_measure = [fn = std::move(fn)](std::string_view s, int px, const std::string&) { return fn(s, px); };
}

void UiSystem::SetTextMeasure(FaceTextMeasure fn) { m_measure = std::move(fn); }

Vec2 UiSystem::ApproximateTextSize(std::string_view utf8, int pixelSize) {
    size_t glyphs = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so code points are counted, not bytes. "né"
    // is 3 bytes but 2 glyphs: at size 20 it measures 24 by 23.4. An empty string still has the
    // line height.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++glyphs;
    return {0.6f * pixelSize * static_cast<float>(glyphs), 1.17f * pixelSize};
}

Vec2 UiSystem::MeasureText(std::string_view utf8, int pixelSize, const std::string& face) const {
    return m_measure ? m_measure(utf8, pixelSize, face) : ApproximateTextSize(utf8, pixelSize);
}

std::optional<Vec2> UiSystem::SpriteSize(const std::string& path) const {
    return m_spriteSize ? m_spriteSize(path) : std::nullopt;
}

void UiSystem::AddCanvas(Canvas& c) { AddOnce(m_canvases, c); }
void UiSystem::RemoveCanvas(Canvas& c) { RemoveItem(m_canvases, c); }
void UiSystem::AddTrigger(UiTrigger& t) { AddOnce(m_triggers, t); }
void UiSystem::RemoveTrigger(UiTrigger& t) { RemoveItem(m_triggers, t); }

void UiSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        RefreshCanvases();
        m_events.Process();
    } else if (phase == FramePhase::PostLateUpdate) {
        RunTriggerPass();
    }
}

void UiSystem::OnObjectDestroyed(GameObject& go) { m_nodes.Forget(go); }

void UiSystem::OnSceneLoaded(Scene&) { m_nodes.Clear(); }

void UiSystem::RefreshCanvases() {
    Prune(m_canvases);
    // A copy is walked, so a canvas that registers or leaves during a refresh cannot invalidate
    // the loop.
    std::vector<Handle<Canvas>> canvases = m_canvases;
    for (auto& h : canvases)
        if (Canvas* c = h.Get(); c && c->isActiveAndEnabled()) c->Refresh();
}

Canvas* UiSystem::RootCanvasOf(Canvas& c) {
    Canvas* root = &c;
    // The climb goes on to the top, so the outermost active canvas wins and a disabled one in
    // between is passed over.
    for (GameObject* g = c.gameObject().parent(); g; g = g->parent())
        if (Canvas* p = m_nodes.Get(*g).canvas.Get(); p && p->isActiveAndEnabled()) root = p;
    return root;
}

std::vector<UiSystem::Layer> UiSystem::CollectLayers() {
    Prune(m_canvases);
    std::vector<Layer> layers;
    for (auto& h : m_canvases) {
        Canvas* c = h.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Canvas* root = RootCanvasOf(*c);
        // A nested canvas without its own sorting is drawn inside an ancestor's layer, so its
        // sortingOrder and modal flag have no effect.
        if (root == c || c->overrideSorting) layers.push_back({c, root, c->sortingOrder, c->modal});
    }
    // Stable, so equal orders keep registration order: A, B, C with orders 5, 0, 5 become B, A, C,
    // and C is drawn last.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    return layers;
}

bool UiSystem::ModalActive() {
    for (const Layer& l : CollectLayers())
        if (l.modal) return true;
    return false;
}

void UiSystem::Walk(const Layer& layer, Visitor& v) {
    GameObject& go = layer.canvas->gameObject();
    UiRect parentRect;
    Affine2 parentWorld;
    if (GameObject* parent = go.parent()) {
        if (const RectTransform* prt = m_nodes.Get(*parent).rect.Get()) parentRect = prt->rect();
        parentWorld = parent->transform().WorldMatrix();
    }
    // The walk starts without a clip, so masks above a canvas with its own sorting do not cut it.
    WalkNode(go, true, parentRect, layer.root->CanvasToScreenMatrix() * parentWorld, std::nullopt, v);
}

void UiSystem::WalkNode(GameObject& go, bool isLayerRoot, const UiRect& parentRect, const Affine2& parentToScreen,
                        const std::optional<UiRect>& clip, Visitor& v) {
    if (!go.activeSelf() || go.IsDestroyed()) return;
    const UiNodeCache::Node& n = m_nodes.Get(go);
    Canvas* canvas = n.canvas.Get();
    // A nested canvas with its own sorting is walked as a layer of its own.
    if (!isLayerRoot && canvas && canvas->isActiveAndEnabled() && canvas->overrideSorting) return;

    RectTransform* rt = n.rect.Get();
    // Comes before the local matrix and rectangle are read, so that both take a pending position
    // into account.
    if (rt) rt->ApplyPending();
    Element e;
    e.object = &go;
    e.toScreen = parentToScreen * go.transform().LocalMatrix();
    e.rect = rt ? rt->RectIn(parentRect) : UiRect{};
    e.clip = clip;
    if (Graphic* g = n.graphic.Get(); g && g->isActiveAndEnabled()) e.graphic = g;
    Mask* mask = n.mask.Get();
    bool masked = mask && mask->isActiveAndEnabled();
    // A hidden mask graphic is only left undrawn; it stays in the element and can still be hit by
    // a raycast.
    e.drawGraphic = !(masked && !mask->showMaskGraphic);
    RectMask2D* rectMask = n.rectMask.Get();
    bool clips = masked || (rectMask && rectMask->isActiveAndEnabled());
    v.Visit(e);

    std::optional<UiRect> childClip = clip;
    if (clips) {
        UiRect box = ScreenBounds(e.toScreen, e.rect);
        // Clips only ever narrow: 0 to 100 with a mask box of 50 to 150 leaves 50 to 100 for the
        // children. The mask's own element was visited with the outer clip.
        childClip = clip ? UiRect::Intersect(*clip, box) : box;
        v.PushClip(*childClip);
    }
    for (GameObject* child : go.Children()) WalkNode(*child, false, e.rect, e.toScreen, childClip, v);
    if (clips) v.PopClip();
}

bool UiSystem::PassesFilters(GameObject& go, const GameObject& layerRoot, Vec2 screen) {
    for (GameObject* g = &go; g; g = g->parent()) {
        // A copy: a filter is game code and may ask the UI things that refresh this node.
        auto filters = m_nodes.Get(*g).filters;
        for (auto& [handle, filter] : filters) {
            Component* c = handle.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            bool valid = true;
            // Named in the capture: clang 14 cannot capture a structured binding.
            Lifecycle::Call(*c, "IsRaycastLocationValid",
                            [&, &f = filter] { valid = f->IsRaycastLocationValid(screen); });
            if (!valid) return false;
        }
        // The layer root's own filters have been asked by now; those above it belong to another
        // layer.
        if (g == &layerRoot) break;
    }
    return true;
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vec2 screen) {
    struct Collect : Visitor {
        std::vector<Element> targets;
        void Visit(const Element& e) override {
            if (e.graphic && e.graphic->raycastTarget) targets.push_back(e);
        }
    };
    std::vector<Layer> layers = CollectLayers();
    size_t lowest = 0;
    // The last match is kept, so the topmost modal layer sets the limit: with modals at 1 and 3,
    // the search ends at 3.
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].modal) lowest = i;
    std::vector<RaycastResult> hits;
    for (size_t li = layers.size(); li-- > lowest;) {
        const Layer& layer = layers[li];
        Collect c;
        // Targets are gathered first and tested afterwards, so filters do not run game code while
        // the hierarchy is being iterated.
        Walk(layer, c);
        for (size_t k = c.targets.size(); k-- > 0;) {
            const Element& e = c.targets[k];
            if (e.clip && !e.clip->Contains(screen)) continue;
            // The point is taken into local space, so a rotated element is hit by its true
            // rectangle and not by its screen box. The collapse test must come first, as the
            // inverse needs a nonzero determinant.
            if (Collapsed(e.toScreen) || !e.rect.Contains(e.toScreen.Inverse().Apply(screen))) continue;
            if (!PassesFilters(*e.object, layer.canvas->gameObject(), screen)) continue;
            RaycastResult r;
            r.gameObject = e.object;
            r.graphic = e.graphic;
            r.canvas = layer.canvas;
            r.sortingOrder = layer.order;
            // Counts the layer's raycast targets in drawing order, so it is comparable only within
            // one layer.
            r.depth = static_cast<int>(k);
            r.screenPosition = screen;
            hits.push_back(r);
        }
    }
    return hits;
}

void UiSystem::BuildDrawList(UiDrawList& out) {
    struct Draw : Visitor {
        UiDrawList& out;
        explicit Draw(UiDrawList& o) : out(o) {}
        void Visit(const Element& e) override {
            if (!e.graphic || !e.drawGraphic || Collapsed(e.toScreen)) return;
            UiDrawBuilder b(out, e.toScreen, e.rect);
            Graphic& g = *e.graphic;
            Lifecycle::Call(g, "PopulateDraw", [&] { g.PopulateDraw(b); });
        }
        void PushClip(const UiRect& r) override { out.PushClip(r); }
        void PopClip() override { out.PopClip(); }
    };
    RefreshCanvases();
    out.Clear();
    Draw d(out);
    for (const Layer& layer : CollectLayers()) Walk(layer, d);
}

std::optional<UiRect> UiSystem::WorldBounds(GameObject& go) {
    // The element's rectangle from its parents' rectangles, through the node cache.
    std::vector<GameObject*> chain;
    // The chain ends at the first ancestor without a RectTransform; the outermost element is then
    // laid out in an empty rectangle.
    for (GameObject* g = &go; g && m_nodes.Get(*g).rect.Get(); g = g->parent()) chain.push_back(g);
    if (chain.empty()) return std::nullopt;
    UiRect rect;
    for (size_t i = chain.size(); i-- > 0;) {
        RectTransform* rt = m_nodes.Get(*chain[i]).rect.Get();
        rt->ApplyPending();
        rect = rt->RectIn(rect);
    }
    // The matrix is the world one here, so the bounds are in world units despite the helper's
    // name.
    return ScreenBounds(go.transform().WorldMatrix(), rect);
}

void UiSystem::RunTriggerPass() {
    Prune(m_triggers);
    struct Live {
        UiTrigger* trigger;
        UiRect bounds;
    };
    std::vector<Live> live;
    for (auto& h : m_triggers) {
        UiTrigger* t = h.Get();
        if (!t || !t->isActiveAndEnabled()) continue;
        if (std::optional<UiRect> b = WorldBounds(t->gameObject())) live.push_back({t, *b});
    }
    auto key = [](const UiTrigger& a, const UiTrigger& b) {
        // The smaller id goes first, so 7 with 3 and 3 with 7 share one key. Otherwise a trigger
        // that changed its place in the list would look like an exit and a new enter.
        uint64_t x = a.InstanceId(), y = b.InstanceId();
        return std::pair<uint64_t, uint64_t>(std::min(x, y), std::max(x, y));
    };
    std::map<std::pair<uint64_t, uint64_t>, Pair> now;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j)
            if (live[i].bounds.Overlaps(live[j].bounds))
                now[key(*live[i].trigger, *live[j].trigger)] = {live[i].trigger, live[j].trigger};

    auto tell = [](UiTrigger& self, UiTrigger& other, bool enter) {
        std::vector<Handle<Component>> comps;
        // Handles are copied first because a handler may add, remove or destroy components on this
        // very object.
        for (auto& c : self.gameObject().Components()) comps.emplace_back(c.get());
        for (auto& h : comps) {
            Component* c = h.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            auto* handler = dynamic_cast<IUiTriggerHandler*>(c);
            if (!handler) continue;
            if (enter)
                Lifecycle::Call(*c, "OnUiTriggerEnter", [&] { handler->OnUiTriggerEnter(other); });
            else
                Lifecycle::Call(*c, "OnUiTriggerExit", [&] { handler->OnUiTriggerExit(other); });
        }
    };
    std::vector<Pair> exits, enters;
    for (auto& [k, p] : m_overlaps)
        if (!now.count(k)) exits.push_back(p);
    for (auto& [k, p] : now)
        if (!m_overlaps.count(k)) enters.push_back(p);
    // Stored before any handler runs, so a pass started from a handler compares against the new
    // state and does not report these changes twice.
    m_overlaps = std::move(now);
    for (Pair& p : exits) {
        UiTrigger *a = p.a.Get(), *b = p.b.Get();
        if (!a || !b) continue;
        tell(*a, *b, false);
        // Both handles are read again, since the first side's handlers may have destroyed either
        // trigger.
        if ((a = p.a.Get()) && (b = p.b.Get())) tell(*b, *a, false);
    }
    for (Pair& p : enters) {
        UiTrigger *a = p.a.Get(), *b = p.b.Get();
        if (!a || !b) continue;
        tell(*a, *b, true);
        if ((a = p.a.Get()) && (b = p.b.Get())) tell(*b, *a, true);
    }
}

} // namespace eng
