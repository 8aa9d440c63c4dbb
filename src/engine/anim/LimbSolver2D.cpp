#include "engine/anim/LimbSolver2D.h"

#include <cmath>

#include "engine/anim/BonePose.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {

constexpr float kEpsilon = 1e-6f;

Vec2 Rotated(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

void LimbSolver2D::SetChain(GameObject* upper, GameObject* lower, GameObject* effector) {
    m_upper = upper;
    m_lower = lower;
    m_effector = effector;
}

void LimbSolver2D::UpdateIK() {
    GameObject *up = m_upper.Get(), *low = m_lower.Get(), *eff = m_effector.Get(), *tgt = m_target.Get();
    if (!up || !low || !eff || !tgt) return;
    Vec2 targetWorld = tgt->transform().position().xy();

    // The elbow is placed in the upper bone's parent space, so a mirrored rig bends mirrored.
    Affine2 parent = up->parent() ? up->parent()->transform().WorldMatrix() : Affine2{};
    Affine2 toParent = parent.Inverse();
    Vec2 a = toParent.Apply(up->transform().position().xy());
    Vec2 b = toParent.Apply(low->transform().position().xy());
    Vec2 c = toParent.Apply(eff->transform().position().xy());
    Vec2 t = toParent.Apply(targetWorld);
    float l1 = (b - a).Length(), l2 = (c - b).Length(), dist = (t - a).Length();
    if (l1 < kEpsilon || l2 < kEpsilon || dist < kEpsilon) return;

    // Law of cosines for the shoulder angle; out of reach it clamps to 0 (straight at the target),
    // too close to 180 degrees (folded).
    float cosA = std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0f, 1.0f);
    float alpha = std::acos(cosA) * (m_flip ? -1.0f : 1.0f);
    Vec2 elbow = a + Rotated((t - a) / dist, alpha) * l1;

    AimBone(up->transform(), low->transform().position().xy(), parent.Apply(elbow));
    AimBone(low->transform(), eff->transform().position().xy(), targetWorld);
}

} // namespace eng
