#pragma once
#include <memory>
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Joint;
class b2World;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

/// Base of the joints. A joint links the Rigidbody2D on its own object to `connectedBody` (or to a
/// fixed point of the world when none is set). It is made when both bodies exist and is off while
/// either body is not simulated; disabling the component removes it. A joint whose connected body
/// was destroyed stays broken.
class Joint2D : public Component {
public:
    Joint2D() = default;
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return m_connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* rb);
    /// Anchor in the own object's local space.
    Vec2 anchor() const { return m_anchor; }
    void SetAnchor(Vec2 a);
    /// Anchor in the connected body's local space (world space without one). Ignored while
    /// `autoConfigureConnectedAnchor` is on: then it is the own anchor's place when the joint is made.
    Vec2 connectedAnchor() const { return m_connectedAnchor; }
    void SetConnectedAnchor(Vec2 a);
    /// Whether the two linked bodies still collide with each other.
    bool enableCollision() const { return m_enableCollision; }

    /// True while the Box2D joint exists.
    bool IsBuilt() const { return m_rt->joint != nullptr; }

protected:
    /// Makes the Box2D joint between `a` (the connected side) and `b` (this object's body), given both
    /// anchors in world space.
    virtual b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) = 0;
    /// Settings changed: the joint is made again at the next step.
    void MarkDirty() { m_rt->dirty = true; }
    b2Joint* BuiltJoint() const { return m_rt->joint; }

private:
    friend class PhysicsWorld;
    friend void RegisterPhysicsTypes();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Handle<Rigidbody2D> m_connectedBody;
    Vec2 m_anchor;
    Vec2 m_connectedAnchor;
    bool m_autoConfigureConnectedAnchor = true;
    bool m_enableCollision = false;

    struct Runtime {
        PhysicsWorld* world = nullptr;
        b2Joint* joint = nullptr;
        bool dirty = true;
        bool broken = false;
        bool refused = false;
    };
    std::unique_ptr<Runtime> m_rt = std::make_unique<Runtime>(); // what the world keeps; never part of a copy
};

} // namespace eng
