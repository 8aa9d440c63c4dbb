#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
struct Collision2D;
}

// A spring: throws what lands on it away from its centre, a little weaker each time the same
// object comes back, until it no longer throws it at all; another object brings the full push back.
class SpringScript : public eng::Component {
public:
    // The push, an impulse; `forcestart` is the full push, `limit` the weakest that still throws.
    float force = 17;
    float forcestart = 0;
    float limit = 0;
    // The name of the object that touched the spring last.
    std::string incomingname;

private:
    void Awake() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};
