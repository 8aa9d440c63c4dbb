#pragma once
#include "engine/core/Component.h"

// The ground sensor of a character: once the character has begun to fall it notes the first
// solid contact (acid does not count), which tells the character it has landed.
class CheckPanel : public eng::Component {
public:
    // Set by the character when it starts to fall.
    bool isStartDown = false;
    // A solid contact happened after that; never cleared.
    bool isGetDown = false;

private:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};
