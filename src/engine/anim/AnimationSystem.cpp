#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/IKManager2D.h"
#include "engine/anim/Ragdoll2D.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Drops the dead, then runs `fn` on a snapshot of the live, active and enabled ones: a callback
// may wake new components (they wait for the next frame) or destroy old ones.
template <class T, class F> void RunEach(std::vector<Handle<T>>& list, F&& fn) {
    std::erase_if(list, [](const Handle<T>& h) { return !h; });
    std::vector<Handle<T>> snapshot = list;
    for (auto& h : snapshot)
        if (T* t = h.Get(); t && t->isActiveAndEnabled()) fn(*t);
}
} // namespace

AnimationSystem& AnimationSystem::Get() {
    Engine& eng = Engine::Current();
    if (auto* s = eng.GetSystem<AnimationSystem>()) return *s;
    return eng.AddSystem<AnimationSystem>();
}

void AnimationSystem::Add(Animator& a) { m_animators.emplace_back(&a); }
void AnimationSystem::Add(IKManager2D& ik) { m_ik.emplace_back(&ik); }
void AnimationSystem::Add(Ragdoll2D& r) { m_ragdolls.emplace_back(&r); }

void AnimationSystem::OnPhase(FramePhase p) {
    if (p == FramePhase::Animate) {
        float dt = Time::deltaTime();
        RunEach(m_animators, [dt](Animator& a) { a.Evaluate(dt); });
    } else if (p == FramePhase::AfterFixedStep) {
        RunEach(m_ragdolls, [](Ragdoll2D& r) { r.HoldBones(); });
    } else if (p == FramePhase::PostLateUpdate) {
        RunEach(m_ik, [](IKManager2D& ik) { ik.UpdateManager(); });
        RunEach(m_ragdolls, [](Ragdoll2D& r) { r.HoldBones(); });
    }
}

} // namespace eng
