/*
 * Keeps a body's settings in plain members and passes them on to the Box2D body once the physics
 * world has made one. Until then velocities wait in those members and forces add up in the runtime
 * record, which PhysicsWorld can reach as a friend. Enabling joins a world and destruction leaves
 * it. Changes of type, of the simulated flag and disabling go through the world's Run with a
 * handle, while plain values are set on the body directly.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeBuild.h"

namespace eng {

namespace {

// Scalars come in as {value, 0}, since the zero passes by itself. The log key joins the kind of
// value with the instance id, so objects report separately.
bool Finite(const Component& c, Vec2 v, const char* what) {
    if (Box2DSafe(v)) return true;
    Log::ErrorOnce(std::string("physics-nonfinite-") + what + std::to_string(c.InstanceId()), "non-finite or out-of-range ", what,
                   " for the Rigidbody2D of '", c.gameObject().name(), "' ignored");
    return false;
}

} // namespace

Rigidbody2D::~Rigidbody2D() {
    if (m_rt->world) m_rt->world->Unregister(*this);
}

// A component that already has a world only refreshes its enabled state instead of registering
// again. Join may give null, and then the setters just keep their values.
void Rigidbody2D::OnEnable() {
    if (m_rt->world)
        m_rt->world->UpdateEnabled(*this);
    else if (PhysicsWorld* w = PhysicsWorld::Join(*this, m_rt->refused))
        w->Register(*this);
}

void Rigidbody2D::OnDisable() {
    // Out of contacts and queries at once, not at the next step.
    if (m_rt->world && m_rt->body) {
        // The callback holds a handle, not `this`, and looks up component and world again, because
        // either may be gone when it runs.
        Handle<Rigidbody2D> self(this);
        m_rt->world->Run([self] {
            if (Rigidbody2D* rb = self.Get(); rb && rb->m_rt->world) rb->m_rt->world->UpdateEnabled(*rb);
        });
    }
}

void Rigidbody2D::OnDestroy() {
    if (m_rt->world) m_rt->world->Unregister(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    m_bodyType = t;
    if (!m_rt->body) return;
    Handle<Rigidbody2D> self(this);
    m_rt->world->Run([self, t] {
        Rigidbody2D* rb = self.Get();
        if (!rb || !rb->m_rt->body) return;
        rb->m_rt->body->SetType(ToB2(t));
        // SetType makes Box2D recompute the mass from the fixtures' densities, so a fixed mass has
        // to be applied again.
        rb->m_rt->massDirty = true;
        rb->m_rt->world->MarkChanged();
    });
}

void Rigidbody2D::SetGravityScale(float s) {
    if (!Finite(*this, {s, 0}, "gravity scale")) return;
    m_gravityScale = s;
    if (m_rt->body) {
        m_rt->body->SetGravityScale(s);
        // A resting body would otherwise hang on at the old scale until something touches it.
        m_rt->body->SetAwake(true);
    }
}

float Rigidbody2D::mass() const { return m_rt->body ? m_rt->body->GetMass() : m_mass; }

void Rigidbody2D::SetMass(float m) {
    // A negative mass is dropped without a log entry; 0 is let through because it means no
    // override.
    if (!Finite(*this, {m, 0}, "mass") || m < 0) return;
    m_mass = m;
    m_rt->massDirty = true; // applied at the next step or query
    if (m_rt->world) m_rt->world->MarkChanged();
}

Vec2 Rigidbody2D::linearVelocity() const { return m_rt->body ? FromB2(m_rt->body->GetLinearVelocity()) : m_linearVelocity; }

void Rigidbody2D::SetLinearVelocity(Vec2 v) {
    if (!Finite(*this, v, "velocity")) return;
    m_linearVelocity = v;
    if (m_rt->body) m_rt->body->SetLinearVelocity(ToB2(v)); // wakes the body unless v is zero
}

float Rigidbody2D::angularVelocity() const {
    return m_rt->body ? m_rt->body->GetAngularVelocity() * Rad2Deg : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float w) {
    if (!Finite(*this, {w, 0}, "angular velocity")) return;
    m_angularVelocity = w;
    if (m_rt->body) m_rt->body->SetAngularVelocity(w * Deg2Rad);
}

void Rigidbody2D::SetFixedRotation(bool on) {
    m_fixedRotation = on;
    if (m_rt->body) m_rt->body->SetFixedRotation(on);
}

void Rigidbody2D::SetBullet(bool on) {
    m_bullet = on;
    if (m_rt->body) m_rt->body->SetBullet(on);
}

void Rigidbody2D::SetSimulated(bool on) {
    m_simulated = on;
    if (!m_rt->body) return;
    Handle<Rigidbody2D> self(this);
    m_rt->world->Run([self] {
        if (Rigidbody2D* rb = self.Get(); rb && rb->m_rt->world) rb->m_rt->world->UpdateEnabled(*rb);
    });
}

void Rigidbody2D::Sleep() {
    if (m_rt->body) {
        m_rt->body->SetAwake(false);
        return;
    }
    // With no body to put to sleep, drop the motion that was waiting for it.
    m_linearVelocity = {};
    m_angularVelocity = 0;
    m_rt->pendingForce = m_rt->pendingImpulse = {};
}

void Rigidbody2D::WakeUp() {
    if (m_rt->body) m_rt->body->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const { return m_rt->body ? m_rt->body->IsAwake() : true; }

void Rigidbody2D::AddForce(Vec2 f) {
    if (!Finite(*this, f, "force")) return;
    if (m_rt->body) {
        m_rt->body->ApplyForceToCenter(ToB2(f), true);
    } else {
        m_rt->pendingForce += f;
        if (m_rt->world) m_rt->world->MarkChanged();
    }
}

void Rigidbody2D::AddImpulse(Vec2 i) {
    if (!Finite(*this, i, "impulse")) return;
    if (m_rt->body) {
        m_rt->body->ApplyLinearImpulseToCenter(ToB2(i), true);
    } else {
        m_rt->pendingImpulse += i;
        if (m_rt->world) m_rt->world->MarkChanged();
    }
}

void Rigidbody2D::MovePosition(Vec2 target) {
    if (!Finite(*this, target, "target")) return;
    const float dt = Time::fixedDeltaTime;
    // With a step of 0.02 s, a target 1 unit to the right needs 50 units per second. A result too
    // large for Box2D is turned away in SetLinearVelocity, leaving the old velocity.
    Vec2 v = (target - position()) / dt;
    // Box2D adds gravity to the velocity before it moves the body; take that step out again.
    if (m_bodyType == RigidbodyType2D::Dynamic) v -= Vec2{0, PhysicsWorld::kGravity * m_gravityScale * dt};
    SetLinearVelocity(v);
}

void Rigidbody2D::MoveTowards(Vec2 target, float speed) {
    if (!Finite(*this, target, "target") || !Finite(*this, {speed, 0}, "speed")) return;
    Vec2 p = position();
    // The target is first pulled in to one step's travel: speed 5 at a 0.02 s step allows 0.1
    // units. A negative speed counts as 0.
    MovePosition(Vec2::MoveTowards(p, target, std::max(speed, 0.0f) * Time::fixedDeltaTime));
}

Vec2 Rigidbody2D::position() const {
    return m_rt->body ? FromB2(m_rt->body->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    if (m_rt->body) return m_rt->body->GetAngle() * Rad2Deg;
    Affine2 w = transform().WorldMatrix();
    // The angle of the world matrix's x axis, from -180 to 180: axis (0, 1) gives 90. The body's
    // angle above is not wrapped and can pass 360.
    return std::atan2(w.b, w.a) * Rad2Deg;
}

} // namespace eng
