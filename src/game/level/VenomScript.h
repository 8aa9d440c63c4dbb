#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Rigidbody2D;
struct Collision2D;
}

// Venom: whatever dissolvable it touches is gone, and the bodies it holds up start to fall.
class VenomScript : public eng::Component {
public:
    // Bodies held without gravity until the venom touches anything.
    std::vector<eng::Handle<eng::Rigidbody2D>> RigiList;

private:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};
