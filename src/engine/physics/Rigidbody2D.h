#pragma once
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

template <> struct EnumNames<RigidbodyType2D> {
    static constexpr bool defined = true;
    static constexpr std::pair<RigidbodyType2D, const char*> names[] = {
        {RigidbodyType2D::Dynamic, "Dynamic"}, {RigidbodyType2D::Kinematic, "Kinematic"}, {RigidbodyType2D::Static, "Static"}};
};

/// A Box2D body in its scene's world. Colliders on this object and on descendants without a body of
/// their own become its fixtures. Its object's transform is synced into the body before each step
/// when code moved it; after the step a moving body writes its pose back. Velocities are in world
/// units per second and degrees per second; every value is checked finite before it reaches Box2D.
/// Any call is legal at any time (from contact hooks too); the body itself appears at the next step
/// or query after the component is enabled.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D t);
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float s);
    /// The body's mass: the fixed mass when one is set, else the sum of density × area of its colliders.
    float mass() const;
    /// A positive mass overrides the colliders' densities; 0 goes back to them.
    void SetMass(float m);
    Vec2 linearVelocity() const;
    void SetLinearVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    bool fixedRotation() const { return m_fixedRotation; }
    void SetFixedRotation(bool on);
    /// Continuous collision against moving bodies too (fast projectiles).
    bool isBullet() const { return m_bullet; }
    void SetBullet(bool on);
    /// Not simulated: out of the broad-phase, contacts, rays and queries; joints to it are off.
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool on);

    /// Puts the body to sleep, which zeroes its velocity and force until something wakes it.
    void Sleep();
    void WakeUp();
    bool IsAwake() const;
    /// A force at the centre of mass for the next step only (forces are cleared after each step).
    void AddForce(Vec2 force);
    /// A change of momentum at the centre of mass now; wakes the body.
    void AddImpulse(Vec2 impulse);
    /// Sets the velocity that brings the body to `target` at the end of the next step (gravity
    /// allowed for). The velocity stays afterwards: call again each step to steer.
    void MovePosition(Vec2 target);
    /// As MovePosition, but at most `speed` units per second; lands exactly on `target` when close.
    void MoveTowards(Vec2 target, float speed);

    /// World position and rotation (degrees) of the body, or of the transform before it exists.
    Vec2 position() const;
    float rotation() const;

    /// The Box2D body, or null before the first step or query (engine use).
    b2Body* Body() const { return m_rt->body; }

private:
    friend class PhysicsWorld;
    friend void RegisterPhysicsTypes();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_gravityScale = 1;
    float m_mass = 0;
    Vec2 m_linearVelocity;
    float m_angularVelocity = 0;
    bool m_fixedRotation = false;
    bool m_bullet = false;
    bool m_simulated = true;

    /// What the world keeps per body.
    struct Runtime {
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        Vec2 syncedPos;        // transform pose seen at the last sync or write-back
        Vec2 syncedAxis;       // and the direction of its x axis
        Vec2 bodyPos;          // body pose after the last sync or write-back
        float bodyAngle = 0;
        Vec2 pendingForce, pendingImpulse;
        Vec2 steerSaveV;       // kinematic steering: the velocity to restore after the step
        float steerSaveW = 0;
        bool steered = false;
        bool massDirty = true;
        bool refused = false; // on a persistent object: never gets a body
        int depth = 0;
    };
    std::unique_ptr<Runtime> m_rt = std::make_unique<Runtime>(); // what the world keeps; never part of a copy
};

} // namespace eng
