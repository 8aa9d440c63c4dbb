#pragma once
#include <string>
#include "game/foundation/ContentIds.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

class Gun;

namespace eng {
class GameObject;
class SpawnPool;
struct Gesture;
} // namespace eng

namespace gameplay {

// The level's own manager, one per level scene and "Boss" (not the shared `GameManager2`): the
// fire permission, the touch routing to the gun in hand, and the pool "Bullet" that bullets, bullet
// hit triggers, blood and blasts come from.
class GameManager : public eng::Component {
public:
    // The class of a gun id, which decides its bullet, bouncing, bullet use and aim floor.
    enum class GunState { handGun = 0, rifle = 1, shotgun = 2, gatlin = 3, rocket = 4, grenade = 5 };

    // Bullet templates by gun class (see SpawnBullet).
    eng::AssetRef<eng::GameObject> _bulletPrefab;
    eng::AssetRef<eng::GameObject> _rocketBulletPrefab;
    eng::AssetRef<eng::GameObject> _shotgunBulletPrefab1;
    eng::AssetRef<eng::GameObject> _shotgunBulletPrefab2;
    eng::AssetRef<eng::GameObject> _rifleBulletPrefab;
    eng::AssetRef<eng::GameObject> _gatlinBulletPrefab;
    eng::AssetRef<eng::GameObject> _bulletHitTriggerPrefab;
    // The scene's shatter object.
    eng::Handle<eng::GameObject> ExplosionWoker;

    // The level's fire permission.
    bool canFire = true;
    // A finger aims, so the hero's right hand follows the gun.
    bool RightHandFollow = false;
    // The sprite-library name of the hero in play and its skin label ("00", "01").
    std::string PlayerName;
    std::string PlayerSkinId;
    // The pool named "Bullet" of the manager's scene, taken when the manager starts; it lives as
    // long as that scene, so as long as the manager.
    eng::SpawnPool* BulletPool = nullptr;

    // The registered gun. None registered (or it is gone): null, and the error "There must be one
    // Gun component in the scene" is logged once.
    ::Gun* Gun() const;
    // Registers `gun` as the one that receives the touches (the scene's furniture holds it).
    void RegisterGun(::Gun& gun);

    // The bullet object for the gun in hand, active, from the pool; null without a template.
    eng::GameObject* SpawnBullet();
    // Puts a bullet (or hit trigger, blood, blast) back into the pool. A pellet of a shot lent
    // whole stops, and the shot goes back once none of its bullets flies.
    void DeSpawnBullet(eng::GameObject& bulletTrans);
    // A bullet hit trigger object, active, from the pool; null without a template.
    eng::GameObject* SpawnBulletTrigger();
    // A particle effect from the pool: a copy of `original` at `position` with Euler angles
    // `euler` under `parent`, scaled as the parent's local scale (except "Splat_Rocket"), taken
    // back when its particles have finished. Null when no copy can be made.
    eng::GameObject* ParticlePoolSpawn(const eng::GameObject& original, eng::Vec3 position, eng::Vec3 euler,
                                       eng::GameObject* parent);

    // The class of the gun in hand (`GameManager2.CurrentGunId`).
    GunState GetGunType() const;
    // The class of any gun id.
    static GunState GetGunTypeForUI(int id);
    // `GameManager2.CurrentGunId`, the gun in hand (the stored gun while no shared state exists).
    static int GunIdInHand();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The template of the gun in hand's bullet (none for the grenade).
    const eng::AssetRef<eng::GameObject>* BulletPrefabForGunInHand() const;
    eng::SpawnPool* Pool();
    eng::GameObject* SpawnFrom(const eng::AssetRef<eng::GameObject>& prefab, const char* what);

    bool m_isInstance = false;
};

} // namespace gameplay
