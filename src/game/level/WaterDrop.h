#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace eng {
struct Collision2D;
}

// A falling water drop ("WaterDrop(Clone)"): it splashes on the first solid thing it meets and is
// gone a moment later, after that thing has felt it; one that meets nothing is gone after
// `lifetime` seconds.
class WaterDrop : public eng::Component {
public:
    float lifetime = 6;

private:
    void Start() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    eng::Routine GoneAfter(double seconds);

    bool m_splashed = false;
};
