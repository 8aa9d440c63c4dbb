#pragma once
#include "engine/core/Component.h"

// An endlessly rising mask: the element moves up its own up direction at 2 units per second of
// game time and is put back below once its local y passes 16.
class MaskMove : public eng::Component {
public:
    static constexpr float Speed = 2;
    static constexpr float Top = 16;
    static constexpr float Restart = -16.5f;

private:
    void Update() override;
};
