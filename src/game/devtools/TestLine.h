#pragma once
#include "engine/core/Component.h"

// Draws a quadratic curve from (-5, 0) over (0, 5) to (5, 0) that grows point by point over
// `maxTime` seconds, yellow to cyan, on the object's line renderer.
class TestLine : public eng::Component {
public:
    float maxTime = 1;

    int PointCount() const;

private:
    void Start() override;
    void FixedUpdate() override;

    float elapsed = 0;
};
