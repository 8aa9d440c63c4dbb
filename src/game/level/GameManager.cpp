/*
 * Connects one level's touches, gun and bullet pool. Awake claims the scene's furniture slot and
 * routes held touches to whichever gun has registered itself there. A shot then asks for a bullet:
 * the gun id picks a template, and the scene's pool lends a copy of it. Bullets come back through
 * DeSpawnBullet, while particle effects return by themselves through a listener that
 * ParticlePoolSpawn adds to them.
 */
#include "game/level/GameManager.h"
#include "game/foundation/ContentIds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SpawnPool.h"
#include "engine/input/Input.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/Bullet.h"
#include "game/foundation/Live.h"
#include "game/level/Gun.h"
#include "game/level/LevelFurniture.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/SaturatingAdd.h"

namespace gameplay {

void GameManager::Awake() {
    LevelFurniture* furniture = LevelFurniture::Of(*this);
    // The first manager of a scene serves it; another one is left idle.
    if (!furniture || Live(furniture->manager)) return;
    // Claimed before anything else is set up, so a second manager waking later finds the slot
    // taken and returns above without registering handlers.
    furniture->manager = this;
    m_isInstance = true;
    transform().SetPosition({0, 0, 0});

    eng::GestureHandlers handlers;
    // Start and up are registered as the touch input expects all three; only the held finger aims.
    handlers.onStart = [](const eng::Gesture&) {};
    // The gun is looked up at each touch, so one that registers later, or replaces another, is
    // found. The lambda holds a raw `this`; OnDestroy must therefore remove the handlers.
    handlers.onHeld = [this](const eng::Gesture& g) {
        if (::Gun* gun = Gun()) gun->OnTouchDown(g);
    };
    handlers.onUp = [](const eng::Gesture&) {};
    eng::Input::Get().AddGestureHandlers(eng::Handle<eng::Component>(this), std::move(handlers));

    const SaveDataCom& save = SaveDataCom::Instance();
    const HeroItem* hero = HeroRowOrFallback(save.HeroId);
    PlayerName = hero ? hero->prefab : std::string();
    // Skins are keyed by hero id less one: hero 3 with stored skin 1 reads key 2 and gives "01".
    // An empty dictionary gives "00".
    PlayerSkinId = save.HeroSkinDic.empty() ? "00" : "0" + std::to_string(save.GetHeroSkin(SaturatingAdd(save.HeroId, -1)));
    // FirstGame is still false until StartFirstGameRecord sets it, so a level opened before that
    // begins with fire blocked.
    if (!save.FirstGame) canFire = false;
}

void GameManager::Start() { Pool(); }

eng::SpawnPool* GameManager::Pool() {
    // Asked for before the manager started, the scene's pool is the same one.
    if (!BulletPool && gameObject().scene())
        BulletPool = &eng::SpawnPool::Get(*gameObject().scene(), LevelContract::PoolBullet);
    return BulletPool;
}

void GameManager::OnDestroy() {
    // An idle second manager registered no handlers and has none to remove.
    if (!m_isInstance) return;
    eng::Input::Get().RemoveGestureHandlers(*this);
}

void GameManager::RegisterGun(::Gun& gun) {
    if (LevelFurniture* furniture = LevelFurniture::Of(*this)) furniture->gun = &gun;
}

::Gun* GameManager::Gun() const {
    const LevelFurniture* furniture = LevelFurniture::Of(*this);
    ::Gun* gun = furniture ? furniture->gun.Get() : nullptr;
    if (!gun || gun->IsDestroyed()) {
        eng::Log::ErrorOnce("gameplay.GameManager.Gun", "There must be one Gun component in the scene");
        return nullptr;
    }
    return gun;
}

GameManager::GunState GameManager::GetGunTypeForUI(int id) {
    switch (id) {
    case 1: case 2: case 3: case 9: case 10: return GunState::handGun;
    case 4: case 5: return GunState::shotgun;
    case ContentIds::RocketGunId: return GunState::rocket;
    case ContentIds::GatlingGunId: return GunState::gatlin;
    case ContentIds::GrenadeGunId: return GunState::grenade;
    // Any id not listed above, 0 and negative ones included, counts as a rifle.
    default: return GunState::rifle;
    }
}

int GameManager::GunIdInHand() {
    const GameManager2* shared = GameManager2::Instance();
    // The shared id can differ from the stored one while the hero holds a temporary gun.
    return shared ? shared->CurrentGunId : SaveDataCom::Instance().CurrentGunId;
}

GameManager::GunState GameManager::GetGunType() const { return GetGunTypeForUI(GunIdInHand()); }

const eng::AssetRef<eng::GameObject>* GameManager::BulletPrefabForGunInHand() const {
    const int id = GunIdInHand();
    // Guns 4 and 5 share the shotgun class but not a template, so they are told apart by id before
    // the class is looked at.
    if (id == 4) return &_shotgunBulletPrefab1;
    if (id == 5) return &_shotgunBulletPrefab2;
    switch (GetGunTypeForUI(id)) {
    case GunState::handGun: return &_bulletPrefab;
    case GunState::rocket: return &_rocketBulletPrefab;
    case GunState::gatlin: return &_gatlinBulletPrefab;
    // The grenade gun throws its own object, so SpawnBullet returns null for it without logging an
    // error.
    case GunState::grenade: return nullptr;
    default: return &_rifleBulletPrefab;
    }
}

eng::GameObject* GameManager::SpawnFrom(const eng::AssetRef<eng::GameObject>& prefab, const char* what) {
    const eng::GameObject* original = prefab.Get();
    if (!original) {
        // The key holds the kind and the path, so each missing template is reported once instead
        // of at every shot.
        eng::Log::ErrorOnce(std::string("gameplay.GameManager.noprefab:") + what + prefab.path(), "GameManager: no ",
                            what, " template \"", prefab.path(), "\"");
        return nullptr;
    }
    eng::SpawnPool* pool = Pool();
    return pool ? pool->Spawn(*original) : nullptr;
}

eng::GameObject* GameManager::SpawnBullet() {
    const eng::AssetRef<eng::GameObject>* prefab = BulletPrefabForGunInHand();
    return prefab ? SpawnFrom(*prefab, "bullet") : nullptr;
}

eng::GameObject* GameManager::SpawnBulletTrigger() { return SpawnFrom(_bulletHitTriggerPrefab, "bullet hit trigger"); }

void GameManager::DeSpawnBullet(eng::GameObject& bulletTrans) {
    eng::SpawnPool* pool = Pool();
    if (!pool) return;
    // A pellet is a child of the object the pool lent, so the search climbs to the nearest lent
    // one. If the bullet itself was lent, or nothing above it was, the bullet alone is handed
    // back.
    eng::GameObject* shot = &bulletTrans;
    while (shot && !pool->IsSpawned(*shot)) shot = shot->parent();
    if (!shot || shot == &bulletTrans) {
        pool->Despawn(bulletTrans);
        return;
    }
    bulletTrans.SetActive(false);
    // This search skips inactive pellets, so it finds those still flying. With three pellets the
    // first two calls stop here and the third returns the whole shot.
    if (!shot->GetComponentsInChildren<Bullet>().empty()) return;
    pool->Despawn(*shot);
    // Switched on again under the resting shot, the pellets wake with it when it is lent again.
    for (Bullet* pellet : shot->GetComponentsInChildren<Bullet>(true)) pellet->gameObject().SetActive(true);
}

eng::GameObject* GameManager::ParticlePoolSpawn(const eng::GameObject& original, eng::Vec3 position, eng::Vec3 euler,
                                                eng::GameObject* parent) {
    eng::SpawnPool* pool = Pool();
    if (!pool) return nullptr;
    // Must be read before Spawn takes the free copy. Read afterwards, the last free copy would
    // look newly made and get a second listener.
    const bool reused = pool->FreeCount(original) > 0;
    eng::GameObject* copy = pool->Spawn(original, position, euler, parent);
    if (!copy) return nullptr;
    // Set at every spawn, as a reused copy may still have the scale of an earlier parent.
    if (parent && original.name() != "Splat_Rocket") copy->transform().SetLocalScale(parent->transform().localScale());
    eng::ParticleSystem* particles = copy->GetComponentInChildren<eng::ParticleSystem>(true);
    // A copy is told once, when it is made, to come back whenever its particles have finished.
    if (particles && !reused)
        particles->AddFinishedListener([pool, effect = eng::Handle<eng::GameObject>(copy)](eng::ParticleSystem&) {
            // The copy may have been put back, or destroyed, before its particles finished; both
            // cases are left alone.
            if (eng::GameObject* go = effect.Get(); go && pool->IsSpawned(*go)) pool->Despawn(*go);
        });
    return copy;
}

} // namespace gameplay
