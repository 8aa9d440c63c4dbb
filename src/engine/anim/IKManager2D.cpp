/*
 * Registers with the animation system on Awake and, on each update call, runs its solvers in list
 * order, skipping those destroyed, inactive or disabled.
 */
#include "engine/anim/IKManager2D.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/LimbSolver2D.h"

namespace eng {

void IKManager2D::Awake() { AnimationSystem::Get().Add(*this); }

void IKManager2D::AddSolver(LimbSolver2D& solver) { m_solvers.emplace_back(&solver); }

void IKManager2D::UpdateManager() {
    for (auto& h : m_solvers)
        if (LimbSolver2D* s = h.Get(); s && s->isActiveAndEnabled()) s->UpdateIK();
}

} // namespace eng
