#pragma once
#include "engine/core/Math.h"

// A prop a bullet breaks on contact (`BrokenableBox`), found on the object a bullet touched.
class ShotProp {
public:
    // `BrokenableBox.OnHit(pos)`: the bullet touched the prop at `pos`.
    virtual void OnHit(eng::Vec2 pos) = 0;

protected:
    ~ShotProp() = default;
};
