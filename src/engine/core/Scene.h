#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

/// A loaded scene: its root objects in file order, then objects created at run time in creation order.
/// One more Scene, the persistent one, holds the roots marked to survive scene changes.
class Scene {
public:
    explicit Scene(std::string name, bool persistent = false) : m_name(std::move(name)), m_persistent(persistent) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    bool IsPersistent() const { return m_persistent; }
    /// A live scene delivers callbacks; a scene being built or unloaded does not.
    bool IsLive() const { return m_live; }
    /// Roots, including inactive ones (not those marked for destruction).
    std::vector<GameObject*> Roots() const;

    /// Takes ownership of a root object; it gets no callbacks until `Lifecycle::Activate`.
    GameObject* AddRoot(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> TakeRoot(GameObject* go);

    /// Per-scene extension data (physics world, pools): owned by the scene, found by type.
    struct Extension {
        virtual ~Extension() = default;
    };
    template <class T> T* GetExtension() const {
        for (auto& e : m_extensions)
            if (auto* t = dynamic_cast<T*>(e.get())) return t;
        return nullptr;
    }
    template <class T> T& EnsureExtension() {
        if (T* t = GetExtension<T>()) return *t;
        m_extensions.push_back(std::make_unique<T>());
        return static_cast<T&>(*m_extensions.back());
    }

private:
    friend struct Lifecycle;
    friend class SceneManager;
    friend class Engine;
    std::string m_name;
    bool m_persistent;
    bool m_live = false;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<Handle<GameObject>> m_pendingDestroy;
    std::vector<Handle<Component>> m_pendingComponentDestroy;
    std::vector<std::unique_ptr<GameObject>> m_graveyard; // destroyed at once, freed at the flush
    std::vector<std::unique_ptr<Extension>> m_extensions;
};

} // namespace eng
