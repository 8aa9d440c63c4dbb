#pragma once
#include "engine/core/Math.h"

namespace eng {
class GameObject;
struct Collision2D;
}

// What the props share about what touched them and how they corrode.

// The contact is a bullet's: the other side is on the bullet layer, or is a pellet, a fixture of
// a shot's body on that layer.
bool IsBulletContact(const eng::Collision2D& collision);
// The bullet object of such a contact (the shot for a pellet), or null.
eng::GameObject* BulletOf(const eng::Collision2D& collision);

// Shows the acid effect "Prefabs/Effects/Aciding" as a child of `owner` at `local` and plays it;
// without the template, `asker` says once that the prop corrodes unseen.
void PlayAciding(eng::GameObject& owner, eng::Vec3 local, const char* asker);
