#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"

// Sits on a short effect: each time its object is switched on, it switches the object off again
// `time` seconds of game time later.
class HideEffect : public eng::Component {
public:
    float time = 0.5f;

private:
    void OnEnable() override;
    eng::Routine HideLater();
};
