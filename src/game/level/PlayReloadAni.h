#pragma once
#include "engine/core/Component.h"

// Sits on the hero's animator object and hands the reload event of the hero's animation to the
// hero (the object tagged "Player").
class PlayReloadAni : public eng::Component {
public:
    void PlayGunLoad();

private:
    void Awake() override;
};
