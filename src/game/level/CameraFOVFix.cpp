#include "game/level/CameraFOVFix.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/PlayHooks.h"

void CameraFOVFix::Awake() {
    PlayHooks::Camera& hooks = PlayHooks::Get().camera;
    if (PlayHooks::Ask(hooks.has, false, gameObject()))
        _camera = &gameObject();
    else
        eng::Log::ErrorOnce("CameraFOVFix:" + gameObject().name(), "CameraFOVFix: '", gameObject().name(),
                            "' has no camera");
    FixFov();
}

void CameraFOVFix::FixFov() {
    eng::GameObject* camera = _camera.Get();
    if (!camera) return;
    PlayHooks::Camera& hooks = PlayHooks::Get().camera;
    // The fit divides by the width over the height: a minimised window has no shape to fit.
    const eng::Vec2 size = PlayHooks::Ask(hooks.pixelSize, eng::Vec2{}, *camera);
    if (!(size.x > 0 && size.y > 0)) return;
    PlayHooks::Call(hooks.fixFov, *camera);
}
