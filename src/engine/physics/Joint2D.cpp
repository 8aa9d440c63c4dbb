/*
 * Ties a joint to its physics world: enabling registers it once, disabling drops only the Box2D
 * joint, and the setters leave the rebuild to FixedStep.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuild.h"

namespace eng {

Joint2D::~Joint2D() {
    if (m_rt->world) m_rt->world->Unregister(*this);
}

void Joint2D::OnEnable() {
    if (!m_rt->world)
        if (PhysicsWorld* w = PhysicsWorld::Join(*this, m_rt->refused)) w->Register(*this);
}

void Joint2D::OnDisable() {
    if (!m_rt->world) return;
    // Run may queue this until the step ends, so a handle is captured and the world checked again.
    Handle<Joint2D> self(this);
    m_rt->world->Run([self] {
        if (Joint2D* j = self.Get(); j && j->m_rt->world) j->m_rt->world->RemoveJoint(*j);
    });
}

void Joint2D::OnDestroy() {
    if (m_rt->world) m_rt->world->Unregister(*this);
}

void Joint2D::SetConnectedBody(Rigidbody2D* rb) {
    m_connectedBody = Handle<Rigidbody2D>(rb);
    // FixedStep skips a broken joint, so a new target must clear the flag.
    m_rt->broken = false;
    MarkDirty();
}

void Joint2D::SetAnchor(Vec2 a) {
    if (!Box2DSafe(a)) return;
    m_anchor = a;
    MarkDirty();
}

void Joint2D::SetConnectedAnchor(Vec2 a) {
    if (!Box2DSafe(a)) return;
    m_connectedAnchor = a;
    // Otherwise FixedStep would use the own anchor's place instead.
    m_autoConfigureConnectedAnchor = false;
    MarkDirty();
}

} // namespace eng
