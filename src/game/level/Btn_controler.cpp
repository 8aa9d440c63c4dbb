/*
 * Slides an object to a target worked out when `Move` is called.
 */
#include "game/level/Btn_controler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float SlideSeconds = 0.6f;
}

void Btn_controler::Move() {
    // From y = 2 with `distance` 3, `up` ends at 5 and `down` at -1. With no direction set,
    // nothing moves.
    const eng::Vec3 at = transform().localPosition();
    if (up)
        eng::Tweens::LocalMoveY(gameObject(), at.y + distance, SlideSeconds);
    else if (down)
        eng::Tweens::LocalMoveY(gameObject(), at.y - distance, SlideSeconds);
    else if (left)
        eng::Tweens::LocalMoveX(gameObject(), at.x - distance, SlideSeconds);
    else if (right)
        eng::Tweens::LocalMoveX(gameObject(), at.x + distance, SlideSeconds);
}
