/*
 * Connects a collider's settings to the Box2D fixtures its PhysicsWorld keeps for it. Enabling
 * joins a world and registers there; fixtures follow later. After that, a setter either writes
 * straight to the live fixtures or raises a dirty flag and tells the world. The point queries read
 * the fixtures, or build temporary shapes from the geometry while there are none.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeBuild.h"

namespace eng {

Collider2D::~Collider2D() {
    if (m_rt->world) m_rt->world->Unregister(*this);
}

void Collider2D::OnEnable() {
    // Fixtures come back at the next step or query.
    if (!m_rt->world)
        if (PhysicsWorld* w = PhysicsWorld::Join(*this, m_rt->refused)) w->Register(*this);
}

void Collider2D::OnDisable() {
    // Destroyed, not filtered out: queries ignore filters, and a disabled collider must leave them.
    if (!m_rt->world) return;
    // The callback holds a handle and checks the world again, so it does nothing if the collider
    // is gone or has left its world by the time it runs.
    Handle<Collider2D> self(this);
    m_rt->world->Run([self] {
        if (Collider2D* c = self.Get(); c && c->m_rt->world) c->m_rt->world->RemoveFixtures(*c);
    });
}

void Collider2D::OnDestroy() {
    if (m_rt->world) m_rt->world->Unregister(*this);
}

void Collider2D::MarkShapeDirty() {
    m_rt->shapeDirty = true;
    if (m_rt->world) m_rt->world->MarkChanged();
}

void Collider2D::SetIsTrigger(bool on) {
    m_isTrigger = on;
    for (b2Fixture* f : m_rt->fixtures) f->SetSensor(on);
}

void Collider2D::SetFriction(float f) {
    // A value that fails Box2DSafe is dropped silently and the old one stays, as in the setters
    // below.
    if (!Box2DSafe(f)) return;
    m_friction = f;
    for (b2Fixture* fx : m_rt->fixtures) fx->SetFriction(f);
}

void Collider2D::SetBounciness(float b) {
    if (!Box2DSafe(b)) return;
    m_bounciness = b;
    for (b2Fixture* fx : m_rt->fixtures) fx->SetRestitution(b);
}

void Collider2D::SetDensity(float d) {
    if (!Box2DSafe(d)) return;
    m_density = d;
    // Density needs a rebuild: b2Fixture::SetDensity alone would leave the body's mass unchanged.
    MarkShapeDirty();
}

void Collider2D::SetOffset(Vec2 o) {
    if (!Box2DSafe(o)) return;
    m_offset = o;
    MarkShapeDirty();
}

void Collider2D::SetMaskOverride(uint32_t mask) {
    m_maskOverride = mask;
    m_rt->filterDirty = true;
    if (m_rt->world) m_rt->world->MarkChanged();
    // Without fixtures there is nothing to refilter yet; filterDirty stays set for the world.
    if (m_rt->world && !m_rt->fixtures.empty()) m_rt->world->Refilter(*this);
}

void Collider2D::ClearMaskOverride() {
    m_maskOverride.reset();
    m_rt->filterDirty = true;
    if (m_rt->world) m_rt->world->MarkChanged();
    if (m_rt->world && !m_rt->fixtures.empty()) m_rt->world->Refilter(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return m_rt->rigidbody; }

namespace {

// Visits each shape child with its world transform: the fixtures when built, else shapes made from
// the collider's geometry where its object stands.
template <class F> void ForEachShapeChild(const std::vector<b2Fixture*>& fixtures, const ShapeList& loose, F&& f) {
    // Loose shapes were built with the world matrix as toBody, so their coordinates are already
    // world units and need no further transform.
    b2Transform identity;
    identity.SetIdentity();
    for (b2Fixture* fx : fixtures)
        for (int32 i = 0; i < fx->GetShape()->GetChildCount(); ++i) f(*fx->GetShape(), i, fx->GetBody()->GetTransform());
    for (auto& s : loose)
        for (int32 i = 0; i < s->GetChildCount(); ++i) f(*s, i, identity);
}

} // namespace

Vec2 Collider2D::ClosestPoint(Vec2 p) const {
    if (!IsFinite(p)) return p;
    ShapeList loose;
    if (m_rt->fixtures.empty()) BuildShapes(transform().WorldMatrix(), loose);
    bool inside = false;
    float best = 1e30f;
    Vec2 closest = p;
    b2DistanceProxy point;
    b2Vec2 pv = ToB2(p);
    point.Set(&pv, 1, 0.0f);
    ForEachShapeChild(m_rt->fixtures, loose, [&](const b2Shape& s, int32 child, const b2Transform& xf) {
        if (inside) return;
        // Edge and chain shapes contain no point in Box2D, so they always go on to the distance
        // test.
        if (s.TestPoint(xf, pv)) {
            inside = true;
            return;
        }
        b2DistanceInput in;
        in.proxyA.Set(&s, child);
        in.proxyB = point;
        in.transformA = xf;
        in.transformB.SetIdentity();
        // Measures to the rounded surface, not the core: for a circle of radius 0.5 at the origin
        // and p (2, 0), pointA is (0.5, 0) and the distance 1.5.
        in.useRadii = true;
        b2SimplexCache cache;
        // b2Distance reads the cache first; a zero count makes it start afresh.
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        if (out.distance < best) {
            best = out.distance;
            closest = FromB2(out.pointA);
        }
    });
    // With no shapes at all, closest is still p.
    return inside ? p : closest;
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    if (!IsFinite(p)) return false;
    ShapeList loose;
    if (m_rt->fixtures.empty()) BuildShapes(transform().WorldMatrix(), loose);
    bool inside = false;
    ForEachShapeChild(m_rt->fixtures, loose, [&](const b2Shape& s, int32, const b2Transform& xf) {
        inside = inside || s.TestPoint(xf, ToB2(p));
    });
    return inside;
}

} // namespace eng
