/*
 * Fills the hook tables of LevelSeamsB and HudSeams with lambdas that forward to the level
 * manager, the hero and the terrain. No lambda captures anything: each looks its target up when
 * called, so the hooks can be set before a level exists and keep working when the manager or hero
 * is replaced. When the target is absent, actions do nothing and questions answer with handGun,
 * null or an empty string.
 */
#include "game/level/LevelLinksA.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "game/level/GameManager.h"
#include "game/level/HudSeams.h"
#include "game/foundation/LevelContract.h"
#include "game/level/LevelSeamsB.h"
#include "game/level/Shooter.h"
#include "game/level/TerrainManager.h"

using gameplay::GameManager;

namespace {

// The hero of the running scene, or null.
Shooter* SceneHero() {
    // The tag is searched on each call, so no pointer to a hero outlives its scene. A tagged
    // object without a Shooter counts as no hero.
    eng::GameObject* hero = eng::FindWithTag(LevelContract::TagPlayer);
    return hero ? hero->GetComponent<Shooter>() : nullptr;
}

} // namespace

void ConnectLevelSeams() {
    LevelSeamsB::Level& level = LevelSeamsB::Get().level;
    level.getGunType = [] {
        // The numbers are cast straight across, so a class added or reordered in one enum has to
        // change the same way in the other.
        const GameManager* manager = GameManager::Instance();
        // Both name the classes by the same numbers.
        return manager ? static_cast<LevelSeamsB::GunState>(manager->GetGunType()) : LevelSeamsB::GunState::handGun;
    };
    level.setCanFire = [](bool value) {
        if (GameManager* manager = GameManager::Instance()) manager->canFire = value;
    };
    level.spawnBulletTrigger = []() -> eng::GameObject* {
        GameManager* manager = GameManager::Instance();
        return manager ? manager->SpawnBulletTrigger() : nullptr;
    };
    level.deSpawnBullet = [](eng::GameObject& bullet) {
        if (GameManager* manager = GameManager::Instance()) manager->DeSpawnBullet(bullet);
    };
    // This copies the function just assigned, so it has to come after that assignment or the hook
    // would be copied empty. Replacing deSpawnBullet later leaves this copy as it is.
    level.bulletPoolDespawn = level.deSpawnBullet;
    level.particlePoolSpawn = [](const eng::GameObject& original, eng::Vec3 position, eng::Vec3 euler,
                                 eng::GameObject* parent) -> eng::GameObject* {
        GameManager* manager = GameManager::Instance();
        return manager ? manager->ParticlePoolSpawn(original, position, euler, parent) : nullptr;
    };
    level.playerName = [] {
        const GameManager* manager = GameManager::Instance();
        return manager ? manager->PlayerName : std::string();
    };
    level.playerSkinId = [] {
        const GameManager* manager = GameManager::Instance();
        return manager ? manager->PlayerSkinId : std::string();
    };
    // The caller supplies the hero's object here, so no tag search is made; an object without a
    // Shooter is ignored.
    level.playEndAni = [](eng::GameObject& hero, bool isVectory) {
        if (Shooter* shooter = hero.GetComponent<Shooter>()) shooter->PlayEndAni(isVectory);
    };

    HudSeams& hud = HudSeams::Get();
    hud.hero.ShouLei = [] {
        if (Shooter* hero = SceneHero()) hero->ShouLei();
    };
    hud.hero.Gatling = [] {
        if (Shooter* hero = SceneHero()) hero->Gatling();
    };
    hud.hero.BuQiang = [] {
        if (Shooter* hero = SceneHero()) hero->BuQiang();
    };
    hud.addTerrainManager = [](eng::GameObject& terrain) { terrain.AddComponent<TerrainManager>(); };
}
