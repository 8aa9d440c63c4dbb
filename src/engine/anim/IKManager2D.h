#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class LimbSolver2D;

/// The inverse kinematics of one rig: its solvers, solved in list order after LateUpdate while the
/// manager is enabled. Disabling it leaves the bones in the last pose solved (or animated).
class IKManager2D : public Component {
public:
    const std::vector<Handle<LimbSolver2D>>& solvers() const { return m_solvers; }
    void AddSolver(LimbSolver2D& solver);
    /// Solves every live, active and enabled solver once (AnimationSystem calls it each frame).
    void UpdateManager();

private:
    friend void RegisterAnimTypes();
    void Awake() override;

    std::vector<Handle<LimbSolver2D>> m_solvers;
};

} // namespace eng
