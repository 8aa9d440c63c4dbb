/*
 * Delivers component hooks and carries activation and destruction through object trees.
 * Destruction has two stages: objects are marked first, and FlushScene later delivers OnDestroy
 * and frees them. Flags for awoken, enabled and destroy-delivered are set before the hook they
 * stand for, so a hook that re-enters this code does not trigger itself twice. Because hooks may
 * reshape the tree, the activation walks go by index or through handles and test the state again
 * as they proceed.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

void Lifecycle::Report(Component& c, const char* hook, const char* what) {
    std::string obj = c.m_gameObject ? c.m_gameObject->name() : std::string("?");
    Log::Error(hook, " of ", c.TypeName(), " on '", obj, "' failed: ", what);
}

const std::vector<std::unique_ptr<GameObject>>& Lifecycle::RootsOf(const Scene& s) { return s.m_roots; }


void Lifecycle::SetScene(GameObject& go, Scene* s) {
    go.m_scene = s;
    for (auto& c : go.m_children) SetScene(*c, s);
}

GameObject* Lifecycle::AdoptChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->m_parent = &parent;
    // Comes after m_parent is set, so that whatever is recomputed from here on sees the new
    // parent.
    raw->ParentChanged();
    SetScene(*raw, parent.m_scene);
    parent.m_children.push_back(std::move(child));
    return raw;
}

void Lifecycle::EnableComponent(Component& c) {
    // m_enabledState records that OnEnable was delivered, while m_enabled is the wanted setting.
    // Keeping them apart makes repeated calls harmless and pairs each OnDisable with an earlier
    // OnEnable.
    if (c.m_enabledState || c.m_destroyed) return;
    c.m_enabledState = true;
    Call(c, "OnEnable", [&] { c.OnEnable(); });
    // Once started, a component is not queued again when it is re-enabled.
    if (!c.m_started && Engine::HasCurrent()) Engine::Current().QueueStart(c);
}

void Lifecycle::DisableComponent(Component& c) {
    if (!c.m_enabledState) return;
    c.m_enabledState = false;
    Call(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::Activate(GameObject& go) {
    // Hooks may add components, children or deactivate things; iterate by index and re-check.
    for (size_t i = 0; i < go.m_components.size(); ++i) {
        // An earlier hook may have switched the object off or destroyed it. Components not reached
        // stay unawoken and get their Awake from a later activation.
        if (!go.activeInHierarchy() || !IsLive(go)) return;
        Component& c = *go.m_components[i];
        if (c.m_destroyed) continue;
        if (!c.m_awoken) {
            c.m_awoken = true;
            Call(c, "Awake", [&] { c.Awake(); });
        }
        if (c.m_enabled && go.activeInHierarchy() && !c.m_destroyed) EnableComponent(c);
    }
    // Handles are used because a hook may free a child during the walk; a freed one then reads
    // null.
    std::vector<Handle<GameObject>> children;
    children.reserve(go.m_children.size());
    for (auto& ch : go.m_children) children.emplace_back(ch.get());
    for (auto& h : children) {
        GameObject* ch = h.Get();
        // A child that was moved elsewhere in the meantime is left to SetParent, which handles its
        // activation.
        if (!ch || ch->m_parent != &go || !ch->m_activeSelf) continue;
        if (!go.activeInHierarchy() || !IsLive(go)) return;
        // A child already woken when a hook placed it here may be visited again; its flags keep
        // the hooks from repeating.
        Activate(*ch);
    }
}

void Lifecycle::Deactivate(GameObject& go) {
    for (size_t i = 0; i < go.m_components.size(); ++i) DisableComponent(*go.m_components[i]);
    if (Engine::HasCurrent()) Engine::Current().NotifyDeactivated(go);
    std::vector<Handle<GameObject>> children;
    // A child whose own flag is off was not active before either, so it has nothing to stop.
    for (auto& ch : go.m_children)
        if (ch->m_activeSelf) children.emplace_back(ch.get());
    for (auto& h : children)
        if (GameObject* ch = h.Get(); ch && ch->m_parent == &go) Deactivate(*ch);
}

namespace {
void MarkTree(GameObject& go) {
    Lifecycle::MarkDestroyed(go);
}
} // namespace

void Lifecycle::MarkDestroyed(GameObject& go) {
    GameObject::BumpStructureVersion();
    go.m_destroyed = true;
    for (auto& c : go.m_components) c->m_destroyed = true;
    // Marking frees nothing; it makes lookups and visits pass the subtree over until the flush.
    for (auto& ch : go.m_children) MarkDestroyed(*ch);
}

void Lifecycle::MarkDestroyed(Component& c) {
    GameObject::BumpStructureVersion();
    c.m_destroyed = true;
}

void Lifecycle::DestroyAtOnce(GameObject& go) {
    if (go.m_destroyed || go.IsTemplate()) return;
    Scene* scene = go.m_scene;
    bool wasActive = go.activeInHierarchy() && IsLive(go);
    // Has to precede the marking and the revoking of handles: Deactivate reaches the children
    // through handles, which would read null afterwards.
    if (wasActive) Deactivate(go); // OnDisable now, routines stop now
    MarkTree(go);
    go.m_detachedNow = true;
    // Handles read null from now on, for the whole subtree.
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->RevokeHandles();
        for (auto& c : g->m_components) c->RevokeHandles();
        for (auto& ch : g->m_children) stack.push_back(ch.get());
    }
    std::unique_ptr<GameObject> self;
    if (go.m_parent) {
        auto& sib = go.m_parent->m_children;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == &go; });
        self = std::move(*it);
        sib.erase(it);
        go.m_parent = nullptr;
        go.ParentChanged();
    } else {
        self = scene->TakeRoot(&go);
    }
    // The graveyard keeps the memory alive, so an object may destroy itself from its own hook; the
    // flush delivers OnDestroy and frees it.
    if (self) scene->m_graveyard.push_back(std::move(self));
}

namespace {
std::vector<Lifecycle::DestroyObserver>& Observers() {
    static std::vector<Lifecycle::DestroyObserver> o;
    return o;
}
} // namespace

void Lifecycle::AddDestroyObserver(DestroyObserver fn) {
    auto& o = Observers();
    // Registering the same function twice has no effect, so it is told once per component.
    if (std::find(o.begin(), o.end(), fn) == o.end()) o.push_back(fn);
}

void Lifecycle::TeardownComponent(Component& c) {
    if (c.m_destroyDelivered) return;
    c.m_destroyDelivered = true;
    DisableComponent(c);
    // A component that never awoke gets no OnDestroy, yet the observers and the engine are still
    // told about it.
    if (c.m_awoken) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
    for (DestroyObserver fn : Observers()) fn(c);
    if (Engine::HasCurrent()) Engine::Current().NotifyComponentDestroyed(c);
}

void Lifecycle::Teardown(GameObject& go, bool wasActive) {
    if (wasActive) {
        // All components of the object are disabled before the first OnDestroy, so none of them
        // sees a sibling still enabled. The disable inside TeardownComponent then finds nothing to
        // do.
        for (auto& c : go.m_components) DisableComponent(*c);
        if (Engine::HasCurrent()) Engine::Current().NotifyDeactivated(go);
    }
    for (size_t i = 0; i < go.m_components.size(); ++i) TeardownComponent(*go.m_components[i]);
    for (size_t i = 0; i < go.m_children.size(); ++i) {
        GameObject& ch = *go.m_children[i];
        // Activity is passed down: a child counts as active only if its own flag and those of its
        // ancestors were on.
        Teardown(ch, wasActive && ch.m_activeSelf);
    }
    if (Engine::HasCurrent()) Engine::Current().NotifyDestroyed(go);
}

bool Lifecycle::FlushScene(Scene& s) {
    bool any = false;
    if (!s.m_pendingComponentDestroy.empty() || !s.m_pendingDestroy.empty() || !s.m_graveyard.empty())
        GameObject::BumpStructureVersion();
    while (!s.m_pendingComponentDestroy.empty()) {
        // The list is moved out because OnDestroy may request more destruction while it is being
        // walked; the outer loop picks up such additions.
        auto list = std::move(s.m_pendingComponentDestroy);
        s.m_pendingComponentDestroy.clear();
        for (auto& h : list) {
            Component* c = h.Get();
            if (!c) continue;
            GameObject* owner = c->m_gameObject;
            TeardownComponent(*c);
            auto& v = owner->m_components;
            // Searched for only after the hooks, which may have added components and shifted
            // positions.
            auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
            if (it != v.end()) v.erase(it);
            any = true;
        }
    }
    while (!s.m_pendingDestroy.empty() || !s.m_graveyard.empty()) {
        auto list = std::move(s.m_pendingDestroy);
        s.m_pendingDestroy.clear();
        for (auto& h : list) {
            GameObject* go = h.Get();
            if (!go) continue; // freed with an ancestor earlier in this flush
            bool wasActive = go->m_activeSelf;
            for (GameObject* p = go->m_parent; p && wasActive; p = p->m_parent) wasActive = p->m_activeSelf;
            Teardown(*go, wasActive && s.IsLive());
            // Frees the subtree at the end of this step, once it has left its owner's list.
            std::unique_ptr<GameObject> owned;
            if (go->m_parent) {
                auto& sib = go->m_parent->m_children;
                auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == go; });
                if (it != sib.end()) {
                    owned = std::move(*it);
                    sib.erase(it);
                }
            } else if (go->m_scene) {
                owned = go->m_scene->TakeRoot(go);
            }
            any = true;
        }
        auto grave = std::move(s.m_graveyard);
        s.m_graveyard.clear();
        // Passes false because DestroyAtOnce has already run OnDisable for these. They are freed
        // when grave goes out of scope.
        for (auto& g : grave) Teardown(*g, false);
        any = any || !grave.empty();
    }
    return any;
}

GameObject* Lifecycle::Place(std::unique_ptr<GameObject> go, Scene& scene, GameObject* parent) {
    GameObject* raw = go.get();
    if (parent) {
        raw->m_parent = parent;
        raw->ParentChanged();
        // With a parent given, the parent's scene counts and the scene argument is not used.
        SetScene(*raw, parent->m_scene);
        parent->m_children.push_back(std::move(go));
    } else {
        scene.AddRoot(std::move(go));
    }
    // Runs last, so hooks see the object in its final place. In a scene that is not live, or under
    // an inactive parent, no hooks run here. The tree passed in must not be null.
    if (IsLive(*raw) && raw->activeInHierarchy()) Activate(*raw);
    return raw;
}

} // namespace eng
