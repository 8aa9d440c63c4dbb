/*
 * Maintains a tree in which parents own their children, and tells Lifecycle when an object's
 * effective activity flips. The active state is cached per object, dropped when a flag or parent
 * changes and recomputed on the next query. A global version counter rises with such changes so
 * that lists built elsewhere can notice them. Methods that may run hooks do so only for objects in
 * a live scene.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

void KeepWorldPose(Transform& t, const Affine2& world, const Affine2& worldRot, float worldZ, GameObject* newParent);
Affine2 WorldRotationMatrix(const GameObject* go);

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}

GameObject::~GameObject() {
    // Components go before children, the reverse of construction.
    m_components.clear();
    m_children.clear();
}

void GameObject::SetLayer(int layer) {
    // Out-of-range layers are pulled to the nearest end: 40 becomes 31 and -3 becomes 0.
    int l = std::clamp(layer, 0, 31);
    if (l == m_layer) return;
    m_layer = l;
    BumpStructureVersion(); // what collides with what may change
}

void GameObject::InvalidateActive() {
    ++s_structureVersion;
    // Stopping at an unknown node is enough. A node caches 1 only after its ancestors have cached
    // theirs, and a 0 below an unknown node comes from an inactive flag in between, so it holds
    // whatever changes above.
    if (m_activeCache < 0) return;
    m_activeCache = -1;
    for (auto& c : m_children) c->InvalidateActive();
}

void GameObject::ParentChanged() {
    InvalidateActive();
    m_transform.MarkWorldDirty();
}

void GameObject::SetActive(bool on) {
    if (m_activeSelf == on) return;
    bool was = activeInHierarchy();
    m_activeSelf = on;
    InvalidateActive();
    bool now = activeInHierarchy();
    // Under an inactive parent both values are false, so toggling the flag there runs no hooks.
    if (was == now || !Lifecycle::IsLive(*this)) return;
    if (now)
        Lifecycle::Activate(*this);
    else
        Lifecycle::Deactivate(*this);
}

GameObject* GameObject::GetChild(int i) const {
    int n = 0;
    for (auto& c : m_children) {
        // Objects marked destroyed do not use up an index: with A (destroyed), B and C, index 1
        // gives C.
        if (c->m_destroyed) continue;
        if (n++ == i) return c.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(m_children.size());
    for (auto& c : m_children)
        if (!c->m_destroyed) out.push_back(c.get());
    return out;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" both mean "a/b".
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : cur->m_children)
            if (!c->m_destroyed && c->m_name == part) {
                next = c.get();
                break;
            }
        // The first sibling with a matching name is final. With two children "a" of which only the
        // second holds "b", "a/b" gives null.
        cur = next;
    }
    // cur is still this when the path held no names, as with "" or "/", and the answer is then
    // null.
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = m_parent; g; g = g->m_parent)
        if (g == ancestor) return true;
    return false;
}

GameObject& GameObject::Root() {
    GameObject* g = this;
    while (g->m_parent) g = g->m_parent;
    return *g;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == m_parent) return;
    // Such a move would close an ownership loop that no scene could reach. The test runs before
    // anything is changed.
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        Log::Error("cannot parent '", m_name, "' under its own descendant '", newParent->m_name, "'");
        return;
    }
    if (m_detachedNow || m_destroyed) return;
    // Activity and world pose are sampled before the move, because ParentChanged discards the
    // cached values.
    bool was = activeInHierarchy() && Lifecycle::IsLive(*this);
    Affine2 world = m_transform.WorldMatrix();
    Affine2 worldRot = WorldRotationMatrix(this);
    float worldZ = m_transform.WorldZ();

    // Holds the object between its two owners; without it, the erase below would free the object
    // being moved.
    std::unique_ptr<GameObject> self;
    if (m_parent) {
        auto& sib = m_parent->m_children;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
        self = std::move(*it);
        sib.erase(it);
    } else if (m_scene) {
        self = m_scene->TakeRoot(this);
    }
    if (!self) {
        Log::Error("'", m_name, "' has no owner to be moved from");
        return;
    }
    Scene* oldScene = m_scene;
    if (worldPositionStays) KeepWorldPose(m_transform, world, worldRot, worldZ, newParent);
    if (newParent) {
        m_parent = newParent;
        ParentChanged();
        Lifecycle::SetScene(*this, newParent->m_scene);
        newParent->m_children.push_back(std::move(self));
    } else {
        m_parent = nullptr;
        ParentChanged();
        Scene* target = oldScene;
        // A child taken out of a template has no scene of its own and lands in the active one.
        if (!target && Engine::HasCurrent()) target = Engine::Current().Scenes().ActiveScene();
        if (!target) {
            Log::Error("'", m_name, "' has no scene to become a root of");
            return; // self is freed; nothing else refers to a template root being unparented
        }
        target->AddRoot(std::move(self));
    }
    // IsLive reads the scene, so this comes after the object has joined its new one. Moving
    // between two active parents of live scenes runs no activation hooks; moving under an inactive
    // parent disables the subtree.
    bool now = activeInHierarchy() && Lifecycle::IsLive(*this);
    if (!was && now)
        Lifecycle::Activate(*this);
    else if (was && !now)
        Lifecycle::Deactivate(*this);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set before any hook, so that Awake can already reach sibling components.
    Lifecycle::SetGameObject(*raw, this);
    m_components.push_back(std::move(c));
    BumpStructureVersion();
    // On an inactive object Awake is put off until Lifecycle::Activate finds the component not yet
    // awoken.
    if (Lifecycle::IsLive(*this) && activeInHierarchy()) {
        if (!Lifecycle::Awoken(*raw)) {
            raw->m_awoken = true;
            Lifecycle::Call(*raw, "Awake", [&] { Lifecycle::Awake(*raw); });
        }
        // Checked again because Awake may have deactivated the object or destroyed the component.
        if (raw->m_enabled && activeInHierarchy() && !raw->m_destroyed) Lifecycle::EnableComponent(*raw);
    }
    return raw;
}

} // namespace eng
