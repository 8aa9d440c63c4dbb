#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/HeadZone.h"

namespace eng {
class Collider2D;
class GameObject;
}
class Enemy;

// The head-and-heel zone of a character: a bullet there is a head shot, a weight or a loose prop
// dropping on it crushes the character. It acts once.
class HeadAndHeel : public eng::Component, public HeadZone {
public:
    // Where the character is hit (the zone itself when the content names none).
    eng::Handle<eng::GameObject> HeadPos;
    // The character (the `Enemy` among the zone's parents when the content names none).
    eng::Handle<Enemy> enemy;

    Enemy* ZoneEnemy() const override { return enemy.Get(); }

private:
    void Awake() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};
