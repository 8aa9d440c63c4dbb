#pragma once
#include "game/level/ConfirmPanel.h"

// The HUD's "leave this level?": Yes closes the screen and loads "Main". Leaving a boss fight
// drops the damage of the abandoned attempt: the stored boss HP goes back to what it was when the
// attempt began.
class ReturnPanel : public ConfirmPanel {
private:
    void Confirmed() override;
};
