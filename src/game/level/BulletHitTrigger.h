#pragma once
#include "engine/core/Component.h"

// The short-lived push object a bullet leaves where it passes through a character: its body is
// pushed on by the bullet and knocks the character's body on. It goes back to the pool "Bullet"
// half a second after it was placed.
class BulletHitTrigger : public eng::Component {
public:
    static constexpr float LifeTime = 0.5f;

    // Age in seconds, 0 at each activation.
    float _aliveTime = 0;

private:
    void OnEnable() override;
    void Update() override;
};
