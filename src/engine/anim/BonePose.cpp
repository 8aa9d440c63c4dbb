#include "engine/anim/BonePose.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
constexpr float kEpsilon = 1e-6f;
} // namespace

void AimBone(Transform& bone, Vec2 child, Vec2 toward) {
    // Work in the parent's space, where the bone's own rotation is a plain rotation about its
    // position, so any parent scale or mirror is accounted for.
    GameObject* parent = bone.parent();
    Affine2 toParent = parent ? parent->transform().WorldMatrix().Inverse() : Affine2{};
    Vec2 pivot = bone.localPosition().xy();
    Vec2 c = toParent.Apply(child) - pivot;
    Vec2 t = toParent.Apply(toward) - pivot;
    if (c.SqrLength() < kEpsilon || t.SqrLength() < kEpsilon) return;
    float delta = std::atan2(Vec2::Cross(c, t), Vec2::Dot(c, t)) * Rad2Deg;
    // Local matrix = T * F * R(z) * S: behind a mirror F, turning z turns the other way. F's sign is
    // the sign of the local determinant over the scale's.
    Vec3 s = bone.localScale();
    float scaleSign = s.x * s.y;
    if (scaleSign == 0) return;
    bool mirrored = (bone.LocalMatrix().Det() < 0) != (scaleSign < 0);
    Vec3 e = bone.localEulerAngles();
    e.z += mirrored ? -delta : delta;
    bone.SetLocalEulerAngles(e);
}

void PlaceBone(Transform& bone, Vec2 position, float xAxisDegrees) {
    bone.SetPosition({position, bone.position().z});
    float r = xAxisDegrees * Deg2Rad;
    AimBone(bone, bone.TransformPoint({1, 0, 0}).xy(), position + Vec2{std::cos(r), std::sin(r)});
}

} // namespace eng
