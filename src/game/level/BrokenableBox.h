#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/ShotProp.h"

namespace eng {
class BreakableSprite;
}

// A breakable box (tag "ShootableObj"): a bullet shatters it into the pieces its breakable sprite
// cut in advance, and the level's shatter force at the hit throws them, and whatever lies loose
// around it, away. Cover that a shot clears.
class BrokenableBox : public eng::Component, public ShotProp {
public:
    // The breakable sprite on the same object.
    eng::Handle<eng::BreakableSprite> _breakable;

    void OnHit(eng::Vec2 pos) override;

private:
    void Awake() override;
    // Each piece draws its part of the box's picture.
    void DressPieces();
};
