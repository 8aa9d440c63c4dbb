#pragma once
#include "engine/core/Component.h"

// The Space key shakes the object: each frame its x and then its y take random values from 0 to
// the amplitude, which falls by a tenth each frame until it is negligible.
class Shake : public eng::Component {
public:
    float shakeValue = 2;

    bool Shaking() const { return shaking; }

private:
    void Update() override;

    bool shaking = false;
    float amplitude = -1;
};
