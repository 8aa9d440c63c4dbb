#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

// While the mouse button is held, turns towards the pointer and moves at 6 units a second,
// taking `left` along.
class FollowMouse : public eng::Component {
public:
    eng::Handle<eng::GameObject> left;

private:
    void Update() override;
};
