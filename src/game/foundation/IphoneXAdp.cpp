/*
 * Shifts the element once, at start, if the screen is tall.
 */
#include "game/foundation/IphoneXAdp.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

// Integer division drops the fraction: 2436 / 1125 gives 2, 1920 / 1080 gives 1. The width test
// prevents division by zero.
bool IphoneXAdp::IsTallScreen(int width, int height) { return width > 0 && height / width >= 2; }

void IphoneXAdp::Start() {
    if (!IsTallScreen(eng::Screen::width(), eng::Screen::height())) return;
    eng::Vec3 local = transform().localPosition();
    local.y -= Shift;
    transform().SetLocalPosition(local);
}
