#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
struct Collision2D;
class Collider2D;
struct Lifecycle;

/// A behaviour attached to a GameObject. The engine calls the private hooks below; an override never
/// calls a base (they are empty). Components are owned by their object; `Destroy` marks, the frame's
/// flush removes.
class Component : public Object {
public:
    Component() = default;
    /// Copies the enabled flag only. The engine never copies components as C++ objects: a clone is
    /// made by the type registry from the registered fields (TypeRegistry::Clone), so no run-time
    /// state comes along by mistake.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;

    /// The component's own switch; off stops Update, FixedUpdate and LateUpdate and calls OnDisable.
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool on);
    /// Enabled and its object active in the hierarchy, and not marked for destruction.
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return m_destroyed; }
    bool IsMarkedDestroyed() const override { return m_destroyed; }
    bool HasStarted() const { return m_started; }

    /// Registered type name (for diagnostics and content), or the C++ name when unregistered.
    std::string TypeName() const;

    template <class T> T* GetComponent() const;

private:
    friend class GameObject;
    friend struct Lifecycle;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame hooks' defaults note that the type has no such hook (an override never calls a
    // base), so the engine leaves the component out of that hook's list from then on.
    virtual void Update() { m_noHook |= kNoUpdate; }
    virtual void FixedUpdate() { m_noHook |= kNoFixedUpdate; }
    virtual void LateUpdate() { m_noHook |= kNoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    static constexpr uint8_t kNoUpdate = 1, kNoFixedUpdate = 2, kNoLateUpdate = 4;

    GameObject* m_gameObject = nullptr;
    uint8_t m_noHook = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enabledState = false; // OnEnable delivered and OnDisable not yet
    bool m_started = false;
    bool m_destroyed = false;
    bool m_destroyDelivered = false;
};

} // namespace eng
