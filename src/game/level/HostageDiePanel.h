#pragma once
#include "game/level/LossPanel.h"

// The screen of a level lost because a hostage died: Back, Retry and the 3-star pass, which here
// does not count toward the daily ad task.
class HostageDiePanel : public LossPanel {
public:
    HostageDiePanel() : LossPanel(RewardVideoButton::HostageDiePass) {}
};
