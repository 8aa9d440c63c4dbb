#include "game/level/CameraFOVFix.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

void CameraFOVFix::Awake() {
    _camera = GetComponent<eng::Camera>();
    if (!_camera)
        eng::Log::ErrorOnce("CameraFOVFix:" + gameObject().name(), "CameraFOVFix: '", gameObject().name(),
                            "' has no camera");
    FixFov();
}

void CameraFOVFix::FixFov() {
    // The camera's own fit leaves the field of view alone for a screen with no shape.
    if (eng::Camera* camera = _camera.Get()) camera->FixFov();
}
