/*
 * Keeps the one shared set of hooks and wraps four of them in calls that test the hook first. The
 * hook is read on each call, so one set or emptied later counts from the next call on.
 */
#include "game/level/LevelSeamsB.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

LevelSeamsB& LevelSeamsB::Get() {
    static LevelSeamsB seams;
    return seams;
}

// Assigns over the shared object, so references from Get() stay valid while their hooks become
// empty.
void LevelSeamsB::Reset() { Get() = LevelSeamsB{}; }

LevelSeamsB::GunState LevelSeamsB::GunType() {
    const auto& hook = Get().level.getGunType;
    return hook ? hook() : GunState::handGun;
}

void LevelSeamsB::SetCanFire(bool value) {
    if (const auto& hook = Get().level.setCanFire) hook(value);
}

void LevelSeamsB::PlayEndAni(bool isVectory) {
    const auto& hook = Get().level.playEndAni;
    if (!hook) return;
    if (eng::GameObject* hero = eng::FindWithTag("Player")) hook(*hero, isVectory);
}

eng::GameObject* LevelSeamsB::PoolSpawn(const eng::GameObject* original, eng::Vec3 position, eng::Vec3 euler,
                                        eng::GameObject* parent) {
    const auto& hook = Get().level.particlePoolSpawn;
    // The hook takes a reference, so a null template must stop here.
    if (!hook || !original) return nullptr;
    return hook(*original, position, euler, parent);
}
