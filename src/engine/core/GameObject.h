#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

/// A node of a scene: name, tag, layer, active flag, transform, components and children. A scene owns
/// its root objects, an object owns its children and components. Raw pointers to a GameObject are for
/// the duration of a call; keep a Handle<GameObject> across frames.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string t) { m_tag = std::move(t); }
    bool CompareTag(std::string_view t) const { return m_tag == t; }
    /// Layer 0..31.
    int layer() const { return m_layer; }
    void SetLayer(int layer);

    bool activeSelf() const { return m_activeSelf; }
    /// Active itself and every ancestor active (kept, not walked: changes with SetActive and reparenting).
    bool activeInHierarchy() const { return ActivePath() && !m_detachedNow; }
    /// Activation runs Awake (first time), OnEnable and queues Start for the subtree; deactivation
    /// runs OnDisable and stops the subtree's routines.
    void SetActive(bool on);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    GameObject* parent() const { return m_parent; }
    /// Reparents; `worldPositionStays` keeps the world pose (mirror, rotation, scale decomposed).
    /// Null makes it a root of its scene.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// Child by index, or null when out of range.
    GameObject* GetChild(int i) const;
    /// Descendant by relative path "a/b/c" of child names (inactive ones too), or null.
    GameObject* Find(std::string_view path) const;
    std::vector<GameObject*> Children() const;
    bool IsChildOf(const GameObject* ancestor) const;
    GameObject& Root();

    /// Adds a component at run time. On an active object Awake and OnEnable run inside the call.
    template <class T, class... A> T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> c);

    template <class T> T* GetComponent() const {
        for (auto& c : m_components)
            if (!c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (!c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Self, then children depth first (node before its children).
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitDepthFirst(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// Self or the nearest ancestor carrying T.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->m_parent)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    Scene* scene() const { return m_scene; }
    bool IsDestroyed() const { return m_destroyed; }
    bool IsMarkedDestroyed() const override { return m_destroyed; }
    /// A template (resource copy) never receives callbacks and belongs to no scene.
    bool IsTemplate() const { return m_scene == nullptr; }

    /// Visits self and descendants depth first; `fn` returns false to stop. Inactive subtrees are
    /// skipped unless `includeInactive`; objects marked for destruction are always skipped.
    template <class F> bool VisitDepthFirst(bool includeInactive, F&& fn) const {
        if (m_destroyed) return true;
        if (!includeInactive && !m_activeSelf) return true;
        if (!fn(*this)) return false;
        for (auto& c : m_children)
            if (!c->VisitDepthFirst(includeInactive, fn)) return false;
        return true;
    }

    /// Changes whenever any object anywhere is activated, deactivated, reparented, created,
    /// destroyed or has a component enabled or disabled: cached lists of live components compare it.
    static uint64_t StructureVersion() { return s_structureVersion; }
    static void BumpStructureVersion() { ++s_structureVersion; }

private:
    friend class Scene;
    friend class Transform;
    friend struct Lifecycle;

    bool ActivePath() const {
        if (m_activeCache < 0) m_activeCache = m_activeSelf && (!m_parent || m_parent->ActivePath()) ? 1 : 0;
        return m_activeCache != 0;
    }
    /// The active flag or the parent changed: forget the cached state of this subtree.
    void InvalidateActive();
    /// The parent changed: cached world poses and active states of the subtree are stale.
    void ParentChanged();

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroyed = false;
    bool m_detachedNow = false;
    mutable int8_t m_activeCache = -1; // -1 unknown; an unknown object has only unknown ones below
    static inline uint64_t s_structureVersion = 1;
    Transform m_transform{this};
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <class T> T* Component::GetComponent() const { return m_gameObject->GetComponent<T>(); }

} // namespace eng
