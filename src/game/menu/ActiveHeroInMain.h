#pragma once
#include "engine/core/Component.h"
#include "game/rewards/SecondsCountdown.h"

// The offer clock of the main menu. It shows nothing (its root is scaled to nothing): it counts the
// offer period down from its creation and, when the period is over, starts a new one of three days
// and flags both collection lists to draw their offers anew at their next opening.
class ActiveHeroInMain : public eng::Component {
public:
    int initSeconds = 0;
    int nowSeconds = 0;

    // A new period from now.
    void RefreshActive();

private:
    void Awake() override;
    void Update() override;

    SecondsCountdown m_countdown;
};
