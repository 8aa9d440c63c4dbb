#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
}

// Fits the perspective camera of its object once, when created, so that every screen shape shows
// the same width of the level.
class CameraFOVFix : public eng::Component {
public:
    // The camera on the same object.
    eng::Handle<eng::Camera> _camera;

    // Fits the field of view (1242 units across at 1000 units from the camera); a camera drawing
    // on nothing (a zero-size window) keeps its own.
    void FixFov();

private:
    void Awake() override;
};
