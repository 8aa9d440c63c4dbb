/*
 * Keeps each object's pose relative to its parent and works out the world pose only when it is
 * asked for. Setters store local values and mark the subtree dirty; the world getters call
 * Refresh, which brings dirty ancestors up to date first, then caches matrix, rotation and depth
 * together. Rotation is carried apart from the full matrix because scale mixed into the axes would
 * spoil the angles. World setters convert their argument into the parent's space and go through
 * the local setters, so they invalidate by the same route.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace eng {

namespace {

// Sign and whole turns are folded away, so -180 and 540 both count as mirrored. The one-degree
// margin absorbs rounding; a y of 90 leaves the object unmirrored.
bool IsMirrored(float eulerY) {
    float y = std::fabs(std::fmod(eulerY, 360.0f));
    return std::fabs(y - 180.0f) < 1.0f;
}

// Rotation-only part of a local transform: F^m * R(z).
Affine2 RotationOf(Vec3 euler) {
    Affine2 r = Affine2::Rotate(euler.z);
    // The turn acts first, the mirror second: at z 30 the x axis is (0.87, 0.5), and y 180 makes
    // it (-0.87, 0.5).
    if (IsMirrored(euler.y)) r = Affine2::Scale({-1, 1}) * r;
    return r;
}

Affine2 WorldRotationOf(const GameObject* go) { return go ? go->transform().WorldRotation() : Affine2{}; }

// Orthonormal 2x2 (rotation, possibly mirrored) to Euler (y 0/180, z).
Vec3 EulerOf(const Affine2& rot) {
    bool mirrored;
    float z;
    Vec2 s;
    Transform::Decompose(rot, mirrored, z, s);
    return {0, mirrored ? 180.0f : 0.0f, z};
}

// Equals the inverse only for an orthonormal matrix, so pass rotations, not matrices that hold
// scale. Translation is dropped.
Affine2 Transposed(const Affine2& m) { return {m.a, m.c, m.b, m.d, 0, 0}; }

} // namespace

GameObject* Transform::parent() const { return m_owner->parent(); }

void Transform::SetLocalPosition(Vec3 p) {
    m_localPosition = p;
    MarkWorldDirty();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    // x takes no part in the rotation, so changing it alone keeps m_localRot.
    if (e.y != m_localEuler.y || e.z != m_localEuler.z) m_localRotDirty = true;
    m_localEuler = e;
    MarkWorldDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    m_localScale = s;
    MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
    // Counted even when the early return follows, since a second move before any read is still a
    // change. m_worldVersion rises only on the step from clean to dirty.
    ++s_changeCount;
    // Iterative, so a deep rig costs no recursion; stops where the subtree is already dirty.
    if (m_worldDirty) return;
    m_worldDirty = true;
    ++m_worldVersion;
    GameObject* stack[64];
    int top = 0;
    auto pushChildren = [&](GameObject* g) {
        for (auto& child : g->m_children) {
            GameObject* ch = child.get();
            Transform& t = ch->m_transform;
            if (t.m_worldDirty) continue;
            t.m_worldDirty = true;
            ++t.m_worldVersion;
            // A full stack hands the subtree to the recursive version; the child itself is already
            // marked, so only what lies below it remains.
            if (top < 64)
                stack[top++] = ch;
            else
                t.MarkChildrenDirtyDeep();
        }
    };
    pushChildren(m_owner);
    while (top > 0) pushChildren(stack[--top]);
}

void Transform::MarkChildrenDirtyDeep() {
    for (auto& child : m_owner->m_children) {
        Transform& t = child->m_transform;
        if (t.m_worldDirty) continue;
        t.m_worldDirty = true;
        ++t.m_worldVersion;
        t.MarkChildrenDirtyDeep();
    }
}

const Affine2& Transform::LocalRotation() const {
    if (m_localRotDirty) {
        m_localRot = RotationOf(m_localEuler);
        m_localRotDirty = false;
    }
    return m_localRot;
}

Affine2 Transform::LocalMatrix() const {
    const Affine2& r = LocalRotation();
    // T * R * S without the general products: scale the rotation's columns, then place.
    return {r.a * m_localScale.x, r.b * m_localScale.x, r.c * m_localScale.y, r.d * m_localScale.y,
            m_localPosition.x, m_localPosition.y};
}

void Transform::Refresh() const {
    GameObject* p = parent();
    if (p) {
        const Transform& pt = p->transform();
        // Must come before the reads below, which take the parent's cached members directly. It
        // also leaves no clean transform under a dirty parent, the rule that lets MarkWorldDirty
        // stop early.
        if (pt.m_worldDirty) pt.Refresh();
        m_world = pt.m_world * LocalMatrix();
        m_worldRot = pt.m_worldRot * LocalRotation();
        m_worldZ = pt.m_worldZ + m_localPosition.z;
    } else {
        m_world = LocalMatrix();
        m_worldRot = LocalRotation();
        m_worldZ = m_localPosition.z;
    }
    m_worldDirty = false;
}

Affine2 Transform::WorldMatrix() const {
    if (m_worldDirty) Refresh();
    return m_world;
}

Affine2 Transform::WorldRotation() const {
    if (m_worldDirty) Refresh();
    return m_worldRot;
}

float Transform::WorldZ() const {
    if (m_worldDirty) Refresh();
    return m_worldZ;
}

Vec3 Transform::position() const {
    Affine2 m = WorldMatrix();
    return {m.tx, m.ty, WorldZ()};
}

void Transform::SetPosition(Vec3 p) {
    GameObject* par = parent();
    if (!par) {
        SetLocalPosition(p);
        return;
    }
    Vec2 local = par->transform().WorldMatrix().Inverse().Apply(p.xy());
    SetLocalPosition({local.x, local.y, p.z - par->transform().WorldZ()});
}

Vec3 Transform::eulerAngles() const { return EulerOf(WorldRotationOf(m_owner)); }

void Transform::SetEulerAngles(Vec3 e) {
    Affine2 desired = RotationOf(e);
    GameObject* par = parent();
    // With the parent turned by 30, a wanted world z of 90 becomes local 60. Under a parent with y
    // 180 and z 0, an unmirrored 30 becomes y 180, z 30.
    Affine2 local = par ? Transposed(WorldRotationOf(par)) * desired : desired;
    Vec3 le = EulerOf(local);
    SetLocalEulerAngles({m_localEuler.x, le.y, le.z});
}

Vec3 Transform::lossyScale() const {
    Vec3 s = m_localScale;
    for (GameObject* p = parent(); p; p = p->parent()) {
        Vec3 ps = p->transform().m_localScale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

Vec2 Transform::right() const { return WorldRotationOf(m_owner).ApplyVector({1, 0}); }
Vec2 Transform::up() const { return WorldRotationOf(m_owner).ApplyVector({0, 1}); }

void Transform::Translate(Vec3 d) {
    // Rotation without scale, so a d.x of 2 moves 2 world units whatever the object's size, and to
    // the left when it is mirrored but not turned.
    Vec2 w = WorldRotationOf(m_owner).ApplyVector(d.xy());
    Vec3 p = position();
    SetPosition({p.x + w.x, p.y + w.y, p.z + d.z});
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 p = WorldMatrix().Apply(local.xy());
    return {p.x, p.y, WorldZ() + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec2 p = WorldMatrix().Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - WorldZ()};
}

Vec2 Transform::TransformDirection(Vec2 local) const { return WorldRotationOf(m_owner).ApplyVector(local); }
Vec2 Transform::InverseTransformDirection(Vec2 world) const {
    return Transposed(WorldRotationOf(m_owner)).ApplyVector(world);
}

void Transform::Decompose(const Affine2& m, bool& mirrored, float& zDegrees, Vec2& scale) {
    mirrored = m.Det() < 0;
    // Taking the mirror out first leaves a plain turn. For a = -1, d = 1 the determinant is -1 and
    // the result is the identity, angle 0; atan2 on the unmirrored input would give 180.
    Affine2 r = mirrored ? Affine2::Scale({-1, 1}) * m : m;
    zDegrees = std::atan2(r.b, r.a) * Rad2Deg;
    if (std::fabs(zDegrees) < 1e-4f) zDegrees = 0;
    scale = {std::sqrt(r.a * r.a + r.b * r.b), std::sqrt(r.c * r.c + r.d * r.d)};
}

// Used by GameObject::SetParent to keep the world pose under a new parent.
void KeepWorldPose(Transform& t, const Affine2& world, const Affine2& worldRot, float worldZ, GameObject* newParent) {
    Affine2 parentWorld = newParent ? newParent->transform().WorldMatrix() : Affine2{};
    Affine2 parentRot = newParent ? WorldRotationOf(newParent) : Affine2{};
    // Uses newParent rather than t.parent(), so the result does not depend on whether the link has
    // been switched yet. A world scale of 2 under a parent scaled by 4 ends as 0.5.
    Affine2 local = parentWorld.Inverse() * world;
    Affine2 localRot = Transposed(parentRot) * worldRot;
    Vec3 e = EulerOf(localRot);
    Affine2 s = Transposed(RotationOf(e)) * local; // what remains is the local scale
    Vec3 oldEuler = t.localEulerAngles();
    Vec3 oldScale = t.localScale();
    t.SetLocalEulerAngles({oldEuler.x, e.y, e.z});
    t.SetLocalScale({s.a, s.d, oldScale.z});
    float parentZ = newParent ? newParent->transform().WorldZ() : 0.0f;
    t.SetLocalPosition({local.tx, local.ty, worldZ - parentZ});
}

Affine2 WorldRotationMatrix(const GameObject* go) { return WorldRotationOf(go); }

} // namespace eng
