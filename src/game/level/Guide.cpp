#include "game/level/Guide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/level/EventPermeate.h"

namespace {

eng::Vec2 Flat(eng::Vec3 v) { return {v.x, v.y}; }

} // namespace

eng::Vec2 Guide::WordToCanvasPos(const eng::Canvas& canvas, eng::Vec3 world) {
    // The HUD's canvas lies over the screen with no camera of its own: a UI point's world position
    // is already its canvas position, and that is what our targets are.
    (void)canvas;
    return Flat(world);
}

void Guide::Start() {
    eng::Image* image = gameObject().GetComponent<eng::Image>();
    if (!image) {
        LogMissingPart("Guide", gameObject(), "Image", "no spotlight is drawn");
        return;
    }
    mt = eng::UiMaterial{material, {}};
    eng::Image* framed = Live(target);
    if (EventPermeate* permeate = gameObject().GetComponent<EventPermeate>(); permeate && framed)
        permeate->target = eng::Handle<eng::GameObject>(&framed->gameObject());
    const eng::Canvas* canvas = image->canvas();
    if (!framed || !canvas) {
        LogMissingPart("Guide", gameObject(), framed ? "Canvas" : "target", "the spotlight stays closed");
        return;
    }
    const eng::Canvas& root = canvas->rootCanvas();
    // The hole is kept in screen pixels, so the radius measured in canvas units is scaled here.
    float scale = root.scaleFactor();
    auto* rect = framed->gameObject().GetComponent<eng::RectTransform>();
    std::array<eng::Vec3, 4> corners = rect ? rect->GetWorldCorners() : std::array<eng::Vec3, 4>{};
    eng::Vec2 bottomLeft = WordToCanvasPos(root, corners[0]);
    eng::Vec2 topRight = WordToCanvasPos(root, corners[2]);
    diameter = (topRight - bottomLeft).Length() / 2 * scale;
    eng::Vec2 centre = (bottomLeft + topRight) * 0.5f;
    eng::Vec2 half = root.size() * 0.5f;
    float farthest = 0;
    for (eng::Vec2 c : {eng::Vec2{-half.x, -half.y}, eng::Vec2{-half.x, half.y}, eng::Vec2{half.x, half.y},
                        eng::Vec2{half.x, -half.y}})
        farthest = std::max(farthest, (c - centre).Length());
    current = farthest * scale;
    mt.SetFloat("_Silder", current);
    // Until a followed point places it, the hole stands over the target itself.
    mt.SetVector("_Center", centre * scale);
    image->SetMaterial(mt);
    started = true;
}

void Guide::MoveQuan() {
    isMove = true;
    isTwo = true;
}

void Guide::LateUpdate() {
    if (!started) return;
    eng::Image* image = gameObject().GetComponent<eng::Image>();
    if (!image) return;
    if (eng::GameObject* follow = Live(zombie1)) {
        eng::Camera* camera = eng::Camera::main();
        if (camera) {
            eng::Vec3 screen = camera->WorldToScreenPoint(follow->transform().position() + eng::Vec3{0, 1, 0});
            eng::Vec2 size = eng::UiSystem::Get().ScreenSize();
            mt.SetVector("_Center", eng::Vec2{screen.x - std::floor(size.x / 2), screen.y - std::floor(size.y / 2)});
        }
        // Every frame of a move starts another one-second move to where `zombie` is now; the
        // first to arrive ends the move.
        if (isTwo && isMove) {
            if (eng::GameObject* to = Live(zombie)) {
                eng::Handle<Guide> self(this);
                eng::Tweens::MoveToObject(*follow, *to, 1.0f).OnComplete([self] {
                    if (Guide* g = Live(self)) g->isMove = false;
                });
            }
        }
    } else {
        LogMissingPart("Guide", gameObject(), "zombie1", "the hole stays over its target");
    }
    if (std::fabs(diameter - current) > 0.5f) {
        current = diameter;
        mt.SetFloat("_Silder", diameter);
    }
    image->SetMaterial(mt);
}
