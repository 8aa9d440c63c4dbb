/*
 * Ages the push object from each activation and, once it is half a second old, returns it through
 * the level's manager.
 */
#include "game/level/BulletHitTrigger.h"

#include "engine/core/Time.h"
#include "game/level/GameManager.h"
#include "game/level/LevelFurniture.h"

void BulletHitTrigger::OnEnable() { _aliveTime = 0; }

void BulletHitTrigger::Update() {
    _aliveTime += eng::Time::deltaTime();
    if (_aliveTime < LifeTime) return;
    if (gameplay::GameManager* manager = LevelFurniture::Manager(*this)) manager->DeSpawnBullet(gameObject());
}
