#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

// Fits the perspective camera of its object once, when created, so that every screen shape shows
// the same width of the level.
class CameraFOVFix : public eng::Component {
public:
    // The object carrying the camera (this component's own).
    eng::Handle<eng::GameObject> _camera;

    // Fits the field of view; a camera drawing on nothing (a zero-size window) keeps its own.
    void FixFov();

private:
    void Awake() override;
};
