#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Transform;
}

// What the level asks of the chapter's boss: a bullet or a rocket hits it, the HUD's timer sends
// it away, and the hero places it on its route. The boss's component implements it; a bullet finds it among the parents of the
// collider it hit, the rocket in the whole scene, the hero on the boss it made.
class BossTarget {
public:
    // `Boss.OnHit(pos, isRocket)`: starts the boss's hit routine.
    virtual void OnHit(eng::Vec3 pos, bool isRocket) = 0;
    // `Boss.BossEscape()`: starts (or continues) the boss's escape.
    virtual void BossEscape() = 0;
    // Sets `MovePosList`, `target` and `target2` of the boss.
    virtual void SetRoute(std::vector<eng::Transform*> movePosList, eng::Transform* target,
                          eng::Transform* target2) = 0;

protected:
    ~BossTarget() = default;
};
