#pragma once
#include "engine/core/Object.h"
#include "game/level/LossPanel.h"

namespace eng {
class GameObject;
}

// The screen of a level lost with enemies left. Besides what every loss screen offers it sends
// the level-fail analytics when it opens and offers the rocket launcher, always available: using
// it makes the rocket the selected gun, kept for the following levels and boss fights until the
// player picks another, and restarts the level with it. Its pass counts toward the daily ad task.
class FailPanel : public LossPanel {
public:
    FailPanel() : LossPanel(RewardVideoButton::FailPass) {}

    eng::Handle<eng::GameObject> btn_UseRocket;

    // The rocket (on the button's release); one action per opening.
    void ClickUseRocket();

private:
    void OnLossCreate() override;
    void OnLossEnter() override;
};
