#pragma once
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

/// The engine's side of the object model: delivers hooks and carries out activation and destruction.
/// Game code uses GameObject, Component and the functions of Objects.h instead.
struct Lifecycle {
    /// Runs one engine->game call; an exception is logged with the hook, component type and object, and
    /// only that call is abandoned.
    template <class F> static void Call(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Report(c, hook, e.what());
        } catch (...) {
            Report(c, hook, "unknown exception");
        }
    }
    static void Report(Component& c, const char* hook, const char* what);

    /// `go` just became active in the hierarchy of a live scene: Awake (first time) and OnEnable for
    /// its components, then the same for its active children.
    static void Activate(GameObject& go);
    /// `go` just stopped being active in the hierarchy: OnDisable, routines stop.
    static void Deactivate(GameObject& go);
    static void EnableComponent(Component& c);
    static void DisableComponent(Component& c);

    static void MarkDestroyed(GameObject& go);
    static void MarkDestroyed(Component& c);
    /// Destroy at once: marked, detached from its parent, deactivated now and its handles null now;
    /// OnDestroy and freeing wait for the flush.
    static void DestroyAtOnce(GameObject& go);
    /// OnDisable (if enabled), OnDestroy (if awoken) for a subtree, deepest last; then notices.
    static void Teardown(GameObject& go, bool wasActive);
    static void TeardownComponent(Component& c);
    /// Flushes one scene's destruction lists; returns true if anything was freed.
    static bool FlushScene(Scene& s);
    /// Puts a free object tree into `scene` (as a root, or under `parent`) and wakes it when active.
    static GameObject* Place(std::unique_ptr<GameObject> go, Scene& scene, GameObject* parent);
    static void SetScene(GameObject& go, Scene* s);
    /// Appends a free tree under `parent` without any callback (loading and cloning).
    static GameObject* AdoptChild(GameObject& parent, std::unique_ptr<GameObject> child);
    static bool ActiveAndEnabled(const Component& c) {
        return c.m_enabled && !c.m_destroyed && c.m_gameObject && c.m_gameObject->activeInHierarchy();
    }
    static bool IsLive(const GameObject& go) {
        return go.m_scene && go.m_scene->IsLive() && !go.m_destroyed && !go.m_detachedNow;
    }
    static void CallHook(Component& c, void (*fn)(Component&), const char* name);

    /// Process-wide observers told after every component's OnDestroy (owner-checked listener lists).
    using DestroyObserver = void (*)(const Component&);
    static void AddDestroyObserver(DestroyObserver fn);

    // Hook trampolines (the hooks are private to Component).
    static void Awake(Component& c) { c.Awake(); }
    static void OnEnable(Component& c) { c.OnEnable(); }
    static void Start(Component& c) { c.Start(); }
    static void Update(Component& c) { c.Update(); }
    static void FixedUpdate(Component& c) { c.FixedUpdate(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
    static void OnDisable(Component& c) { c.OnDisable(); }
    static void OnDestroy(Component& c) { c.OnDestroy(); }
    static void OnApplicationQuit(Component& c) { c.OnApplicationQuit(); }
    static void OnApplicationFocus(Component& c, bool b) { c.OnApplicationFocus(b); }
    static void OnApplicationPause(Component& c, bool b) { c.OnApplicationPause(b); }
    static void OnCollisionEnter2D(Component& c, const Collision2D& k) { c.OnCollisionEnter2D(k); }
    static void OnCollisionExit2D(Component& c, const Collision2D& k) { c.OnCollisionExit2D(k); }
    static void OnTriggerEnter2D(Component& c, Collider2D& k) { c.OnTriggerEnter2D(k); }
    static void OnTriggerExit2D(Component& c, Collider2D& k) { c.OnTriggerExit2D(k); }

    static bool Started(const Component& c) { return c.m_started; }
    static constexpr uint8_t kNoUpdate = Component::kNoUpdate, kNoFixedUpdate = Component::kNoFixedUpdate,
                             kNoLateUpdate = Component::kNoLateUpdate;
    /// True once the component's type showed it has no such frame hook (its default ran).
    static bool LacksHook(const Component& c, uint8_t bit) { return (c.m_noHook & bit) != 0; }
    static const std::vector<std::unique_ptr<GameObject>>& ChildrenOf(const GameObject& g) { return g.m_children; }
    static const std::vector<std::unique_ptr<GameObject>>& RootsOf(const Scene& s);
    static bool Awoken(const Component& c) { return c.m_awoken; }
    static void SetStarted(Component& c) {
        c.m_started = true;
        GameObject::BumpStructureVersion();
    }
    static void SetGameObject(Component& c, GameObject* go) { c.m_gameObject = go; }
};

} // namespace eng
