#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
struct Collision2D;
}

// A switch: the first bullet or iron box to hit it presses it, which sets off its explosive box
// a moment later and slides the object it moves.
class BtnScript : public eng::Component {
public:
    // The explosive box it sets off, and the object (with a `Btn_controler`) it slides; either may
    // be absent.
    eng::Handle<eng::GameObject> ExploseObj;
    eng::Handle<eng::GameObject> MoveObj;
    // Pressed: a switch acts once.
    bool click = false;

private:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    eng::Routine DelayExplose();
};
