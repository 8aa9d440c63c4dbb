#pragma once
#include "engine/core/Component.h"

// Two seconds after it is made, flies along its own up axis at `speed`; at each contact it turns
// so that its right axis points against that axis's reflection at the contact's normal.
class ReboundController : public eng::Component {
public:
    float speed = 20;

    bool Moving() const { return moving; }

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    double startAt = 0;
    bool moving = false;
};
