#pragma once
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Component;
class GameObject;
}

// Where the bullets and the characters reach what is built beside them: the level GameManager and
// its pool "Bullet", the hero, the boss, the grenade and the breakable boxes. Whoever provides one
// of them sets its hooks; a hook left empty makes the call do nothing and a question answer its
// stated default, so a level without it still runs. Main thread only.
struct LevelSeamsB {
    // The class of a gun, as the level GameManager names it (`GameManager.GunState`).
    enum class GunState { handGun = 0, rifle = 1, shotgun = 2, gatlin = 3, rocket = 4, grenade = 5 };

    // The level GameManager and the hero.
    struct Level {
        // `GameManager.GetGunType()`: the class of the gun in hand. Default handGun.
        std::function<GunState()> getGunType;
        // `GameManager.canFire` = value.
        std::function<void(bool value)> setCanFire;
        // `GameManager.SpawnBulletTrigger()`: a bullet hit trigger from the pool "Bullet", or null.
        std::function<eng::GameObject*()> spawnBulletTrigger;
        // `GameManager.DeSpawnBullet(bulletTrans)`: the bullet goes back to the pool "Bullet".
        std::function<void(eng::GameObject& bullet)> deSpawnBullet;
        // The pool "Bullet" (`GameManager.BulletPool`): a particle effect of `original` spawned at
        // `position` with Euler angles `euler` under `parent` (ParticlePoolSpawn), or null.
        std::function<eng::GameObject*(const eng::GameObject& original, eng::Vec3 position, eng::Vec3 euler,
                                       eng::GameObject* parent)>
            particlePoolSpawn;
        // The pool "Bullet" takes `obj` back.
        std::function<void(eng::GameObject& obj)> bulletPoolDespawn;
        // `GameManager.PlayerName` and `GameManager.PlayerSkinId`. Default: no level manager.
        std::function<std::string()> playerName;
        std::function<std::string()> playerSkinId;
        // `Shooter.PlayEndAni(isVectory)` of the hero's object `hero` (tag "Player").
        std::function<void(eng::GameObject& hero, bool isVectory)> playEndAni;
    } level;

    // The boss, the grenade and the props.
    struct Props {
        // The `Boss` on `go` or among its parents, or null (also when empty).
        std::function<eng::Component*(eng::GameObject& go)> bossInParents;
        // Every active `Boss` of the scene.
        std::function<std::vector<eng::Component*>()> allBosses;
        // `Boss.OnHit(pos, isRocket)`: starts the boss's hit routine.
        std::function<void(eng::Component& boss, eng::Vec3 pos, bool isRocket)> bossOnHit;
        // `Grenade.PlayExploseFor12()` of the `Grenade` on `grenade`.
        std::function<void(eng::GameObject& grenade)> playExploseFor12;
        // The `BrokenableBox` on `go`, or null (also when empty).
        std::function<eng::Component*(eng::GameObject& go)> brokenableBoxOf;
        // `BrokenableBox.OnHit(pos)`.
        std::function<void(eng::Component& box, eng::Vec2 pos)> brokenableBoxOnHit;
    } props;

    // The hooks of the process.
    static LevelSeamsB& Get();
    // Empties every hook (tests).
    static void Reset();

    // The calls the bullets and the characters share.
    // The class of the gun in hand (handGun without a level manager).
    static GunState GunType();
    static void SetCanFire(bool value);
    // The hero's end sequence: `Shooter.PlayEndAni(isVectory)` on the object tagged "Player".
    static void PlayEndAni(bool isVectory);
    // A particle effect from the pool "Bullet", or null when there is no pool or no template.
    static eng::GameObject* PoolSpawn(const eng::GameObject* original, eng::Vec3 position, eng::Vec3 euler,
                                      eng::GameObject* parent);
};
