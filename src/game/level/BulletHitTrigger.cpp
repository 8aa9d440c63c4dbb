/*
 * Adds up the time since activation and, from half a second on, hands its object to the despawn
 * hook.
 */
#include "game/level/BulletHitTrigger.h"

#include "engine/core/Time.h"
#include "game/level/LevelSeamsB.h"

void BulletHitTrigger::OnEnable() { _aliveTime = 0; }

void BulletHitTrigger::Update() {
    _aliveTime += eng::Time::deltaTime();
    if (_aliveTime < LifeTime) return;
    if (const auto& despawn = LevelSeamsB::Get().level.bulletPoolDespawn) despawn(gameObject());
}
