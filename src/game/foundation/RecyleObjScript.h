#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"

// Sits on an effect template lent by ObjectPool: each time its object is switched on, it puts the
// object back into the pool `liveTime` seconds of game time later.
class RecyleObjScript : public eng::Component {
public:
    float liveTime = 1;

private:
    void OnEnable() override;
    eng::Routine RecycleLater();
};
