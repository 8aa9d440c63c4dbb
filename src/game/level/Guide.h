#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiMaterial.h"

namespace eng {
class Canvas;
class GameObject;
class Image;
class RectTransform;
}

// The first game's spotlight: a darkening image over the screen with a round hole that frames
// `target` and follows a point of the level. The hole opens over the whole screen and closes to
// the target's size on the first frame, so the player's eye is drawn to it.
class Guide : public eng::Component {
public:
    // The element the hole frames (its size gives the hole's).
    eng::Handle<eng::Image> target;
    // The spotlight's shader; the image gets a copy of its own, so no other image changes with it.
    std::string material = "UI/Spotlight";
    // The point of the level the hole follows (one unit above it), and where MoveQuan takes it.
    eng::Handle<eng::GameObject> zombie1;
    eng::Handle<eng::GameObject> zombie;

    // Starts taking the followed point to `zombie`.
    void MoveQuan();

    // The hole's radius now and the one it closes to, in screen pixels.
    float Current() const { return current; }
    float Diameter() const { return diameter; }

private:
    void Start() override;
    void LateUpdate() override;
    // A point of the world, through the screen, into `canvas`'s space.
    static eng::Vec2 WordToCanvasPos(const eng::Canvas& canvas, eng::Vec3 world);

    eng::UiMaterial mt;
    float diameter = 0;
    float current = 0;
    bool isMove = false;
    bool isTwo = false;
    bool started = false;
};
