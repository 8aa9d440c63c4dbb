/*
 * Hands a rig's bones back and forth between animation and physics. Both switches and the per-step
 * hold walk the same cached parents-first list of live parts, and one flag decides whether the
 * hold does anything. Waking registers the component with AnimationSystem, while FixedUpdate runs
 * the hold itself.
 */
#include "engine/anim/Ragdoll2D.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/BonePose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

int Depth(const GameObject& go) {
    int d = 0;
    for (const GameObject* p = go.parent(); p; p = p->parent()) ++d;
    return d;
}

} // namespace

void Ragdoll2D::Awake() { AnimationSystem::Get().Add(*this); }

void Ragdoll2D::FixedUpdate() { HoldBones(); }

void Ragdoll2D::SetParts(const std::vector<Rigidbody2D*>& parts) {
    m_parts.clear();
    for (Rigidbody2D* rb : parts)
        if (rb) m_parts.emplace_back(rb);
    // A new part list leaves the structure version as it was, so the cached order is dropped here
    // by hand.
    m_sortedVersion = 0;
}

std::vector<Rigidbody2D*> Ragdoll2D::PartsParentsFirst() const {
    if (m_sortedVersion != GameObject::StructureVersion()) {
        m_sortedVersion = GameObject::StructureVersion();
        std::vector<std::pair<int, Handle<Rigidbody2D>>> byDepth;
        for (auto& h : m_parts)
            if (Rigidbody2D* rb = h.Get()) byDepth.emplace_back(Depth(rb->gameObject()), h);
        // Parts at depths 3, 1, 2 come out as 1, 2, 3; equal depths keep their list order.
        std::stable_sort(byDepth.begin(), byDepth.end(), [](auto& a, auto& b) { return a.first < b.first; });
        m_sorted.clear();
        for (auto& [depth, h] : byDepth) m_sorted.push_back(h);
    }
    // Handles are resolved on each call, so a part destroyed since the last sort drops out.
    std::vector<Rigidbody2D*> out;
    out.reserve(m_sorted.size());
    for (auto& h : m_sorted)
        if (Rigidbody2D* rb = h.Get()) out.push_back(rb);
    return out;
}

void Ragdoll2D::DisableRagdoll() {
    m_ragdoll = false;
    for (Rigidbody2D* rb : PartsParentsFirst()) rb->SetSimulated(false);
}

void Ragdoll2D::EnableRagdoll() {
    int layer = Layers::NameToLayer("BodyHitEnemy");
    if (layer < 0) Log::ErrorOnce("ragdoll-layer", "Ragdoll2D: no layer \"BodyHitEnemy\"; the parts keep theirs");
    for (Rigidbody2D* rb : PartsParentsFirst()) {
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        rb->SetLinearVelocity({});
        rb->SetAngularVelocity(0);
        if (layer >= 0) rb->gameObject().SetLayer(layer);
        // A body switched on takes its object's pose at that moment: the animated one.
        rb->SetSimulated(true);
    }
    m_ragdoll = true;
}

void Ragdoll2D::HoldBones() {
    if (!m_ragdoll) return;
    // Placing a parent carries its children along, so a child placed first would be moved off its
    // body again.
    for (Rigidbody2D* rb : PartsParentsFirst()) {
        if (!rb->simulated()) continue;
        Transform& t = rb->transform();
        Affine2 w = t.WorldMatrix();
        Vec2 pos = rb->position();
        float deg = rb->rotation();
        // Within 1e-5 units and 1e-4 degrees the bone is left untouched; wrapping makes 10 and 370
        // degrees match.
        bool placed = (Vec2{w.tx, w.ty} - pos).SqrLength() < 1e-10f &&
                      std::fabs(WrapAngle(std::atan2(w.b, w.a) * Rad2Deg - deg)) < 1e-4f;
        if (!placed) PlaceBone(t, pos, deg);
    }
}

} // namespace eng
