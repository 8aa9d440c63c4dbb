#pragma once
#include "engine/core/Component.h"

// What a switch moves: the object slides `distance` units in the first direction set (up, down,
// left, right, in that order).
class Btn_controler : public eng::Component {
public:
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    float distance = 0;

    // Slides the object in 0.6 s.
    void Move();
};
