#pragma once
#include "engine/core/Component.h"
#include "game/foundation/MonoSingleton.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

// Creates the hero in every scene that shows it, at the scene's hero spot; the collection screens
// change the hero or the gun through it.
class CreatShooter : public MonoSingleton<CreatShooter> {
public:
    // The hero spot: world position, rotation and local scale of the hero (set in the scene).
    eng::Handle<eng::GameObject> PlayerPos;
    // The hero created.
    eng::Handle<eng::GameObject> player;

    // Replaces the hero by hero `id` (stored as the chosen hero) wearing its stored skin.
    void ChangeHero(int id);
    // Stores gun `id` (the temporary gatling becomes gun 1) and puts it in the hero's hands.
    void ChangeGun(int id);
    // The hero's stored skin.
    void ChangeSkin();

private:
    void Awake() override;
    void CreateHero();
};
