/*
 * Steers the object by the held mouse button, turning it first and then stepping along its new
 * heading.
 */
#include "game/devtools/FollowMouse.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/foundation/Live.h"

void FollowMouse::Update() {
    eng::Input& input = eng::Input::Get();
    eng::Camera* camera = eng::Camera::main();
    if (!input.MouseButtonHeld() || !camera) return;
    eng::Vec2 mouse = input.MousePosition();
    eng::Vec3 pos = transform().position();
    // The pointer on the plane the object moves in.
    float depth = pos.z - camera->transform().position().z;
    eng::Vec3 target = camera->ScreenToWorldPoint({mouse.x, mouse.y, depth});
    eng::Vec2 to{target.x - pos.x, target.y - pos.y};
    // With the pointer exactly on the object there is no direction, so the old heading stays.
    if (to.x != 0 || to.y != 0) {
        eng::Vec3 e = transform().eulerAngles();
        // atan2 measures from the x axis while the object faces along its up axis: a pointer
        // straight right gives 0 - 90 = -90 degrees.
        e.z = std::atan2(to.y, to.x) * 180.0f / 3.14159265f - 90.0f;
        transform().SetEulerAngles(e);
    }
    eng::Vec2 step = transform().up() * (6.0f * eng::Time::deltaTime());
    pos += eng::Vec3{step.x, step.y, 0};
    transform().SetPosition(pos);
    if (eng::GameObject* l = Live(left)) l->transform().SetPosition(pos);
}
