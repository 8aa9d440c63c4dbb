#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

/// Position, rotation and scale of a GameObject relative to its parent.
/// Local matrix = T * F * R(z) * S, where F mirrors x when the Euler y angle is 180 (the way the game
/// faces characters left). z is carried along additively for depth.
class Transform {
public:
    explicit Transform(GameObject* owner) : m_owner(owner) {}

    Vec3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p);
    /// Euler angles in degrees; only y (0 or 180: mirrored) and z (rotation) act in 2D.
    Vec3 localEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s);

    /// World position.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    /// World Euler angles: y is 0 or 180 (mirrored), z the world rotation in degrees.
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);
    /// World scale magnitudes along the object's own axes (always positive on x when mirrored by y 180).
    Vec3 lossyScale() const;

    /// World x axis of the object (flipped when mirrored).
    Vec2 right() const;
    /// World y axis of the object.
    Vec2 up() const;
    /// Moves along the object's own axes (space = Self) by `d` in world units of the parent.
    void Translate(Vec3 d);

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformDirection(Vec2 local) const;
    Vec2 InverseTransformDirection(Vec2 world) const;

    Affine2 LocalMatrix() const;
    /// World matrix, kept until this transform or one above it changes (or the object is reparented).
    Affine2 WorldMatrix() const;
    float WorldZ() const;
    /// World rotation alone (mirror and turn, no scale).
    Affine2 WorldRotation() const;
    /// Changes whenever the world pose may have changed since it was last read; compare it, after
    /// reading WorldMatrix, to notice moves without comparing matrices.
    uint32_t WorldVersion() const { return m_worldVersion; }

    GameObject& gameObject() const { return *m_owner; }
    GameObject* parent() const;

    /// Decomposes a 2D linear part into mirror flag, rotation and scale: M = F^m * R(z) * S.
    static void Decompose(const Affine2& m, bool& mirrored, float& zDegrees, Vec2& scale);

    /// Forgets the cached world pose of this transform and everything under it (setters, reparenting).
    void MarkWorldDirty();
    /// Bumped by every transform change anywhere: "has anything moved since" in one compare.
    static uint64_t ChangeCount() { return s_changeCount; }

private:
    void Refresh() const;
    void MarkChildrenDirtyDeep();
    const Affine2& LocalRotation() const;

    GameObject* m_owner;
    Vec3 m_localPosition{};
    Vec3 m_localEuler{};
    Vec3 m_localScale{1, 1, 1};

    // A dirty transform has only dirty transforms below it, so invalidation stops at the first
    // one already dirty.
    mutable Affine2 m_world;
    mutable Affine2 m_worldRot;
    mutable Affine2 m_localRot;
    mutable float m_worldZ = 0;
    mutable bool m_worldDirty = true;
    mutable bool m_localRotDirty = true;
    uint32_t m_worldVersion = 1;
    static inline uint64_t s_changeCount = 0;
};

} // namespace eng
