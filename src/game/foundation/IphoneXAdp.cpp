#include "game/foundation/IphoneXAdp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

bool IphoneXAdp::IsTallScreen(int width, int height) { return width > 0 && height / width >= 2; }

void IphoneXAdp::Start() {
    const eng::Vec2 screen = eng::UiSystem::Get().ScreenSize();
    if (!IsTallScreen(static_cast<int>(screen.x), static_cast<int>(screen.y))) return;
    eng::Vec3 local = transform().localPosition();
    local.y -= Shift;
    transform().SetLocalPosition(local);
}
