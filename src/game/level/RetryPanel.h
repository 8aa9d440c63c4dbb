#pragma once
#include "game/level/ConfirmPanel.h"

// The HUD's "restart this level?": Yes loads the level of the stored CurrentLevel again. It writes
// no boss HP, so from a boss fight the boss keeps the hits of the abandoned attempt.
class RetryPanel : public ConfirmPanel {
public:
    // The load of the level, after Yes.
    void RefreshCallBack();

private:
    void Confirmed() override;
};
