#pragma once
#include "engine/core/Component.h"

namespace eng {
struct Collision2D;
}

// One link of a rope or chain, hinged to the link above it. A bullet that touches the link cuts
// the rope there: the link lets go of the one above, and it falls with everything hung below it.
class RopeSegment : public eng::Component {
public:
    // Cut already: a rope is cut once at each link.
    bool isCut = false;

    // Lets go of the link above (its hinges are switched off).
    void Cut();

private:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};
