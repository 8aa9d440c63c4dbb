/*
 * Moves the object along its own up direction on each update; the wrap also zeroes local x and z.
 */
#include "game/foundation/MaskMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void MaskMove::Update() {
    const eng::Vec2 step = transform().up() * (Speed * eng::Time::deltaTime());
    transform().SetPosition(transform().position() + eng::Vec3(step));
    if (transform().localPosition().y > Top) transform().SetLocalPosition({0, Restart, 0});
}
