#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace eng {
class GameObject;
}

// A leaking pipe: it lets a water drop fall every `interval` seconds, the first after `delay`.
// A drop rots a wooden box or a crate it lands on and dissolves a character it falls through.
class WaterDropper : public eng::Component {
public:
    eng::AssetRef<eng::GameObject> _dropPrefab;
    float delay = 0.5f;
    float interval = 1.5f;

private:
    void Start() override;
    eng::Routine Drip();
};
