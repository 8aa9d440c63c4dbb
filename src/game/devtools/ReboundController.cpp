/*
 * Moves the transform directly every frame once the wait is over; a contact changes only the
 * rotation, and Update picks up the new heading because it reads the up axis afresh.
 */
#include "game/devtools/ReboundController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"

void ReboundController::Start() { startAt = eng::Time::time(); }

void ReboundController::Update() {
    if (!moving && eng::Time::time() - startAt >= 2.0) moving = true;
    if (!moving) return;
    eng::Vec2 up = transform().up() * (speed * eng::Time::deltaTime());
    transform().SetPosition(transform().position() + eng::Vec3{up.x, up.y, 0});
}

void ReboundController::OnCollisionEnter2D(const eng::Collision2D& c) {
    eng::Vec2 n = c.normal;
    eng::Vec2 r = transform().right();
    float along = r.x * n.x + r.y * n.y;
    eng::Vec2 reflected{r.x - 2 * along * n.x, r.y - 2 * along * n.y};
    // Flying up into normal (0, -1): right (1, 0) reflects to itself and is negated to (-1, 0), a
    // half turn, so up now points down.
    eng::Vec2 right{-reflected.x, -reflected.y};
    eng::Vec3 e = transform().eulerAngles();
    e.z = std::atan2(right.y, right.x) * 180.0f / 3.14159265f;
    transform().SetEulerAngles(e);
}
