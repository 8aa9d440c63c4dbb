#pragma once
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
    void SetLocalPosition(Vec3 p) { m_localPosition = p; }
    /// Euler angles in degrees; only y (0 or 180: mirrored) and z (rotation) act in 2D.
    Vec3 localEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vec3 e) { m_localEuler = e; }
    Vec3 localScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) { m_localScale = s; }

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
    Affine2 WorldMatrix() const;
    float WorldZ() const;

    GameObject& gameObject() const { return *m_owner; }
    GameObject* parent() const;

    /// Decomposes a 2D linear part into mirror flag, rotation and scale: M = F^m * R(z) * S.
    static void Decompose(const Affine2& m, bool& mirrored, float& zDegrees, Vec2& scale);

private:
    GameObject* m_owner;
    Vec3 m_localPosition{};
    Vec3 m_localEuler{};
    Vec3 m_localScale{1, 1, 1};
};

} // namespace eng
