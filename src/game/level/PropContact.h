#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace eng {
class Component;
class GameObject;
class SpriteRenderer;
struct Collision2D;
}

// What the props that swallow bullets, break under falls and corrode have in common.
namespace PropContact {

// The bullet behind a solid contact (a pellet is a fixture of its shot's body: the shot is the
// bullet), or null when the other side is no bullet.
eng::GameObject* BulletOf(const eng::Collision2D& collision);

// A bullet the prop stopped leaves play for good (not handed back to the pool); when it was the
// level's last shot, firing ends and the level is lost.
void SwallowBullet(const eng::Component& asker, eng::GameObject& bullet);

// A character's body part whose character has fallen far enough to die of it.
bool IsFallingBody(const eng::GameObject& other);

// A movable iron prop that has fallen hard enough to break what it lands on.
bool IsHardFallingIron(const eng::GameObject& other);

// The acid effect, made a child of `parent` at `local` and played (null, logged once, when the
// template is missing).
eng::GameObject* ShowAciding(eng::GameObject& parent, eng::Vec3 local);

// Fades a sprite's alpha to `alpha` in `seconds`; `done` runs when the fade ends.
void FadeSprite(eng::SpriteRenderer& sprite, float alpha, float seconds, std::function<void()> done = {});

} // namespace PropContact
