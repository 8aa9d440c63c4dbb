/*
 * Turns a held finger into an aim and its release into a shot. Start registers the gun with the
 * level's manager, which passes held touches to OnTouchDown; Update notices the release and leads
 * through FingerUp to FireBullet. Aiming has to come first, because it places the end point that
 * gives a bullet its direction and fills the path that a grenade flies along. The manager's
 * canFire is the shared gate: the grenade closes it during its flight, and the last bullet closes
 * it for good unless a temporary gun ran out.
 */
#include "game/level/Gun.h"
#include "game/foundation/ContentIds.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/async/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/Gesture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/level/Bullet.h"
#include "game/level/Enemy.h"
#include "game/level/GameManager.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/level/Blast.h"
#include "game/level/HeadZone.h"
#include "game/level/LevelFurniture.h"
#include "game/level/Shooter.h"
#include "game/level/UIManager.h"
#include "game/level/Vibrate.h"
#include "game/foundation/SaturatingAdd.h"

using gameplay::GameManager;

namespace {

constexpr int GunRocket = ContentIds::RocketGunId;
constexpr int GunGatling = ContentIds::GatlingGunId;
constexpr int GunGrenade = ContentIds::GrenadeGunId;

// Aim ray length from the muzzle, and the straight aim line's drawn length.
constexpr float AimRayLength = 50;
constexpr float AimLineLength = 100;
constexpr float AutoFireInterval = 0.2f;
constexpr float GrenadeFlightSeconds = 6;
constexpr float GrenadeSpinDegreesPerSecond = -500;
// From a grenade's blast to the hero holding his gun again.
constexpr double GrenadeRearmSeconds = 1.1;

eng::Vec2 Flat(eng::Vec3 v) { return {v.x, v.y}; }

bool InScene(const char* name) {
    return eng::Engine::Current().Scenes().ActiveSceneName() == name;
}

// A quadratic curve from `a` at t 0 to `c` at t 1. `b` only pulls on it: the middle, at t 0.5, is
// a/4 + b/2 + c/4.
eng::Vec3 Bezier(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, float t) {
    const float u = 1 - t;
    return a * (u * u) + b * (2 * t * u) + c * (t * t);
}

} // namespace

// Finds how far along the muzzle's line the end point lies. `dist` is the slanted distance from
// mount to finger and `h` the muzzle's height, so the result is the remaining side of a right
// triangle: 5 and 3 give 4. A rifle keeps that 4, while the rocket launcher's floor raises it to
// 4.5.
float Gun::AimLength(float dist, float h, int gunId, bool arc) {
    float d = std::sqrt(dist * dist - h * h);
    // A finger closer than the muzzle's height has no such triangle: 1 and 2 give the root of -3,
    // which is NaN, and 2 is used instead.
    if (std::isnan(d)) d = 2;
    if (!arc) {
        if (gunId == GunRocket) return std::max(d, 4.5f);
        if (gunId == GunGatling) return std::max(d, 8.0f);
        if (GameManager::GetGunTypeForUI(gunId) == GameManager::GunState::shotgun) return std::max(d, 3.5f);
        if (gunId == ContentIds::HeronGunId) return std::max(d, 4.0f);
        if (gunId == ContentIds::OspreyGunId || gunId == ContentIds::HarrierGunId) return std::max(d, 4.5f);
    }
    // A length of 1.9 becomes 2.5, while exactly 2, the NaN substitute included, stays 2.
    return d < 2 ? 2.5f : d;
}

void Gun::Awake() {
    _gunAnimator = GetComponent<eng::Animator>();
    _spriteResolvers.clear();
    if (eng::GameObject* root = _sprite.Get())
        for (eng::SpriteResolver* r : root->GetComponentsInChildren<eng::SpriteResolver>(true))
            _spriteResolvers.emplace_back(r);

    const SaveDataCom& save = SaveDataCom::Instance();
    eng::SpriteResolver* hand = HandRightSprite.Get();
    if (hand && !save.GunSkinDic.empty()) {
        const HeroItem* hero = HeroRowOrFallback(save.HeroId);
        // The category joins hero name and gun skin, the skin being keyed by gun id less one: a
        // hero named "A" with skin 1 for the gun gives "A01".
        hand->SetCategoryAndLabel((hero ? hero->name : std::string()) + "0" +
                                      std::to_string(save.GetGunSkin(SaturatingAdd(save.CurrentGunId, -1))),
                                  "00");
    }
}

void Gun::Start() {
    // The vibration plugin is the process-wide bridge, looked up at each shot.
    if (InScene(LevelContract::SceneMain)) {
        // No aiming on the menu.
        SetEnabled(false);
        return;
    }
    player = eng::FindWithTag(LevelContract::TagPlayer);
    LuoDian = eng::FindWithTag(LevelContract::TagLuodian);
    // Comes after the menu's early return, so a gun on the menu is not registered for touches.
    if (GameManager* manager = LevelFurniture::Manager(*this)) manager->RegisterGun(*this);
    // As a child of the gun it turns with it, so a local position set by PlaceEndPoint stays on
    // the muzzle's line.
    _localOffsetEndPoint = eng::CreateObject("LocalOffsetEndPoint", &gameObject());
}

Shooter* Gun::Hero() const { return LevelFurniture::HeroController(*this); }

bool Gun::CanFire() const {
    const GameManager* manager = LevelFurniture::Manager(*this);
    // No manager counts as blocked; FireBullet relies on this when it uses the manager unchecked.
    return manager && manager->canFire;
}

// Closing goes through whenever there is a manager; opening is refused once the hero's `over` is
// set. A grenade that lands after the end therefore cannot reopen fire.
void Gun::SetCanFire(bool on) const {
    GameManager* manager = LevelFurniture::Manager(*this);
    if (!manager) return;
    // After the end sequence nothing opens fire again.
    if (on) {
        const Shooter* hero = Hero();
        if (hero && hero->over) return;
    }
    manager->canFire = on;
}

void Gun::OnTouchDown(const eng::Gesture& gesture) {
    eng::Input& input = eng::Input::Get();
    // Only the first finger aims, and a touch on a button must not move the gun.
    if (gesture.fingerIndex != 0 || input.IsOverUi(gesture.position)) return;
    // Update sets isDown1 in a frame with no finger down and the pointer off the UI. Until then a
    // touch still aims although fire is blocked; afterwards it sets the hero's speedupAnimator and
    // clears the aim instead.
    if (!CanFire() && isDown1) {
        if (Shooter* hero = Hero()) hero->speedupAnimator = true;
        CloseLaserLine();
        return;
    }
    isDown = true;
    if (GameManager* manager = LevelFurniture::Manager(*this)) manager->RightHandFollow = true;
    if (eng::GameObject* c = _cursor.Get()) c->SetActive(true);
    if (const eng::Camera* camera = eng::Camera::main())
        SetLaserLine(camera->ScreenToWorldPoint({gesture.position.x, gesture.position.y, 10}));
    // From here Update fires by itself for as long as the finger is held.
    if (GameManager::GunIdInHand() == GunGatling) isGatling = true;
}

void Gun::Update() {
    if (isGatling) {
        time1 += eng::Time::deltaTime();
        if (time1 >= AutoFireInterval) {
            // The remainder is dropped, so the real interval depends on the frame time: frames of
            // 0.06 s fire at every fourth one, after 0.24 s, and a long frame still fires once.
            time1 = 0;
            FireBullet();
        }
    }
    eng::Input& input = eng::Input::Get();
    // The release is polled here because the manager's onUp handler does nothing.
    if (!input.AnyFingerDown()) {
        if (!input.IsPointerOverUi()) isDown1 = true;
        if (isDown) {
            // Cleared before the call, so one release is handled once even when FingerUp returns
            // early.
            isDown = false;
            FingerUp();
        }
    }
}

void Gun::FingerUp() {
    // A release over the UI leaves the aim drawn and fires nothing.
    if (eng::Input::Get().IsPointerOverUi()) return;
    if (!CanFire()) {
        CloseLaserLine();
        return;
    }
    if (GameManager* manager = LevelFurniture::Manager(*this)) manager->RightHandFollow = false;
    isGatling = false;
    time1 = 0;
    // Hides the cursor and the line but leaves the end point and the grenade's path in place;
    // FireBullet reads them next.
    CloseLaserLine();
    FireBullet();
    CalmEnemy();
    // FireBullet branches off for a grenade before playing this state, so the release plays it
    // here for that gun too.
    PlayAnimatorState("fire");
}

void Gun::PlaceCursor(eng::Vec3 cursorPos) {
    if (eng::GameObject* c = _cursor.Get()) {
        c->SetActive(true);
        c->transform().SetPosition(cursorPos);
    }
    // The hero is turned through his parent. The exact comparisons work because 0 and 180 are the
    // angles written here; a holder at any other angle is left alone. With the hero at x 2 and
    // facing 0, a cursor at x 1 turns the holder to 180.
    eng::GameObject* hero = player.Get();
    eng::GameObject* holder = hero ? hero->parent() : nullptr;
    if (!holder) return;
    const float heroX = hero->transform().position().x;
    const float facing = holder->transform().localEulerAngles().y;
    if (cursorPos.x <= heroX && facing == 0)
        holder->transform().SetLocalEulerAngles({0, 180, 0});
    else if (cursorPos.x > heroX && facing == 180)
        holder->transform().SetLocalEulerAngles({0, 0, 0});
}

// Returns false, with nothing moved, when the muzzle or the end point is missing, as the latter is
// before Start has created it. Callers use both unchecked after a true.
bool Gun::PlaceEndPoint(eng::Vec3 cursorPos, int gunId, bool arc) {
    eng::GameObject* muzzle = _startPoint.Get();
    eng::GameObject* end = _localOffsetEndPoint.Get();
    if (!muzzle || !end) return false;
    const eng::GameObject* mount = _gunHand ? _gunHand.Get() : &gameObject();
    const float dist = eng::Vec2::Distance(Flat(mount->transform().position()), Flat(cursorPos));
    const float h = muzzle->transform().localPosition().y;
    // On the muzzle's line, as far from the gun mount as the finger.
    end->transform().SetLocalPosition({AimLength(dist, h, gunId, arc), h, 0});
    return true;
}

void Gun::SetLaserLine(eng::Vec3 cursorPos) {
    const int gunId = GameManager::GunIdInHand();
    if (gunId == GunGrenade) {
        SetLaserLine2(cursorPos);
        return;
    }
    // Goes first because it may turn the hero round; the end point and the muzzle's position are
    // worked out for the side he then faces.
    PlaceCursor(cursorPos);
    if (!PlaceEndPoint(cursorPos, gunId, false)) return;
    eng::GameObject* muzzle = _startPoint.Get();
    eng::GameObject* end = _localOffsetEndPoint.Get();
    const eng::Vec3 from = muzzle->transform().position();
    const eng::Vec3 to = end->transform().position();
    const eng::Vec2 direction = (Flat(to) - Flat(from)).Normalized();
    // Muzzle and end point in one place: no ray (the scared enemy stays as it is) and the line
    // keeps its last points.
    const bool aimed = direction != eng::Vec2{};
    if (aimed) ScareAlong(Flat(from), direction);

    eng::LineRenderer* line = _aimLaserLine.Get();
    if (!line) return;
    line->SetEnabled(true);
    if (aimed) {
        // The end point gives the direction alone: the line is drawn 100 units long, past the
        // finger and past anything the ray hits.
        const eng::Vec3 unit = (eng::Vec3{to.x, to.y, 0} - from).Normalized();
        line->SetPositions({from, from + unit * AimLineLength});
    }
    const GunItem* row = GunRowOrFallback(gunId);
    // The table's `line` value scales the width: 2 gives 0.1, and a gun without a row gets a line
    // of width 0.
    line->startWidth = line->endWidth = (row ? row->line : 0) * 0.05f;
}

// Casts a ray from the muzzle and acts on the first collider it meets. Scenery in front of an
// enemy therefore calms him and stops the scare sound, just as aiming at nothing does.
void Gun::ScareAlong(eng::Vec2 from, eng::Vec2 direction) {
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast(from, direction, AimRayLength);
    eng::GameObject* target = hit ? &hit.collider->gameObject() : nullptr;
    const bool enemyTag = target && target->CompareTag(LevelContract::TagEnemy);
    const bool headTag = target && target->CompareTag(LevelContract::TagHead);
    if (!enemyTag && !headTag) {
        CalmEnemy();
        PlayPassiveSound(false);
        return;
    }
    // The character the collider belongs to: its own object or one above it.
    Enemy* enemy = nullptr;
    if (enemyTag) {
        enemy = target->GetComponentInParent<Enemy>();
    } else if (const HeadZone* zone = target->GetComponent<HeadZone>()) {
        enemy = zone->ZoneEnemy();
    } else {
        LogMissingPart("Gun", *target, "HeadAndHeel", "the aim takes the Enemy it belongs to");
        enemy = target->GetComponentInParent<Enemy>();
    }
    if (!enemy) {
        eng::Log::ErrorOnce("Gun.noenemy:" + target->name(), "Gun: '", target->name(), "' is tagged \"",
                            target->tag(), "\" but belongs to no Enemy");
        return;
    }
    // A dead enemy must not be brought back into a living state by the aim. CheckState is called
    // after the change so the enemy acts on its new state.
    if (enemy->state != Enemy::EnemyState::Dead) {
        enemy->state = Enemy::EnemyState::Passive;
        enemy->CheckState();
    }
    if (!EnemyPassive) EnemyPassive = enemy;
    PlayPassiveSound(true);
}

void Gun::CalmEnemy() {
    Enemy* enemy = EnemyPassive.Get();
    if (enemy && enemy->state != Enemy::EnemyState::Dead) {
        enemy->state = Enemy::EnemyState::Idle;
        enemy->CheckState();
    }
    // Emptied for a dead enemy too, since ScareAlong stores a new enemy only while this handle is
    // empty.
    EnemyPassive.Reset();
}

void Gun::SetLaserLine2(eng::Vec3 cursorPos) {
    PlaceCursor(cursorPos);
    if (!PlaceEndPoint(cursorPos, GunGrenade, true)) return;
    eng::GameObject* muzzle = _startPoint.Get();
    eng::LineRenderer* line = _aimLaserLine.Get();
    if (line) line->SetEnabled(true);

    p0 = muzzle->transform().position();
    eng::GameObject* marker = LuoDian.Get();
    if (!marker) {
        eng::Log::ErrorOnce("Gun.noluodian", "Gun: no object tagged \"", LevelContract::TagLuodian,
                            "\" to land the grenade on");
        return;
    }
    // The marker follows the finger in x and keeps its own height, so its y serves as the ground
    // level for the arc.
    eng::Vec3 landing = marker->transform().position();
    landing.x = cursorPos.x;
    marker->transform().SetPosition(landing);
    // The arc rises six times the finger's height above the ground the grenade lands on. Our levels
    // stand their ground below the world's origin, so the finger's height is measured from the
    // landing marker, not from y 0: from the origin, every throw aimed below the middle of the screen
    // dived into the ground.
    p1 = (p0 + landing) * 0.5f + eng::Vec3{0, 6 * (cursorPos.y - landing.y), 0};
    // With the finger 3 above the ground, the control point lies 18 above the midpoint between
    // muzzle and landing, and the curve's middle 9 above it. The steps run from 0.01 to 1, so the
    // muzzle itself is left out and the last point is the landing.
    _path.assign(100, {});
    for (int i = 0; i < 100; ++i) _path[i] = Bezier(p0, p1, landing, (i + 1) / 100.0f);
    // Only the first half of the arc, up to t 0.5, is drawn; the throw uses all 100 points.
    _path2.assign(_path.begin(), _path.begin() + 50);
    if (line) line->SetPositions(_path2);
}

// Later aims draw into the line given here. The next straight aim replaces the width of 0.1 with
// the gun table's, while the grenade's arc leaves it.
void Gun::SetLaserLine(eng::LineRenderer& lineRenderer) {
    _aimLaserLine = &lineRenderer;
    lineRenderer.startColor = {1, 1, 0, 0.5f};
    lineRenderer.endColor = {0, 1, 1, 0.5f};
    lineRenderer.startWidth = lineRenderer.endWidth = 0.1f;
}

void Gun::CloseLaserLine() {
    if (eng::GameObject* c = _cursor.Get()) c->SetActive(false);
    if (eng::LineRenderer* line = _aimLaserLine.Get()) line->SetEnabled(false);
}

void Gun::FireBullet() {
    const int gunId = GameManager::GunIdInHand();
    // Branches off before the bullet count, so a throw uses up no bullet.
    if (gunId == GunGrenade) {
        FireGrenade();
        return;
    }
    // Nothing of a shot, the count and the last-bullet rule included, happens while fire is blocked.
    if (!CanFire()) return;
    GameManager* manager = LevelFurniture::Manager(*this);
    PlayFireSound();
    eng::GameObject* muzzle = _startPoint.Get();
    eng::GameObject* end = _localOffsetEndPoint.Get();
    if (eng::GameObject* bullet = manager->SpawnBullet()) {
        if (muzzle) {
            bullet->transform().SetPosition(muzzle->transform().position());
            bullet->transform().SetEulerAngles(muzzle->transform().eulerAngles());
        }
        eng::Vec2 direction;
        if (muzzle && end) direction = Flat(end->transform().position()) - Flat(muzzle->transform().position());
        // A shot of several pellets directs each; each flies along its own axis.
        for (Bullet* b : bullet->GetComponentsInChildren<Bullet>()) b->SetDirection(direction);
    }
    if (eng::ParticleSystem* effect = FireEffect.Get()) effect->Play();
    PlayAnimatorState("fire");

    GameManager2* shared = GameManager2::Instance();
    if (!shared) return;
    const GameManager::GunState kind = GameManager::GetGunTypeForUI(gunId);
    // The gatling gun and the rocket launcher leave the count as it is, so while it is above 0
    // their shots return at the check below.
    if (kind != GameManager::GunState::gatlin && kind != GameManager::GunState::rocket) shared->_currentBulletCount -= 1;
    VibrateIfOn(*this, ls);
    if (UIManager* hud = LevelFurniture::Hud(*this)) hud->RefreshBullet(shared->_currentBulletCount);
    if (shared->_currentBulletCount > 0) return;
    // On the boss scene the level's fire ends even with a temporary gun in hand.
    if (!InScene(LevelContract::SceneBoss) && shared->CurrentGunId != shared->StartGunId) {
        // The last bullet of a temporary gun gives the own gun back; the level goes on.
        if (Shooter* hero = Hero()) hero->BuQiang();
        return;
    }
    manager->canFire = false;
    // Set before the broadcast, so a listener that reads it finds the bullets already marked as
    // used up.
    shared->BulletOver = true;
    ComEventCenter::Broadcast(ComEventTypeEnum::HideUIManagerBtn);
}

// Throws the gun object itself along the whole arc of the last aim. Fire is closed for the flight,
// and the tween is kept in `t`, by which Grenade::PlayExplose recognises a throw and stops it on
// contact.
void Gun::FireGrenade() {
    // Never aimed: there is no flight to throw along.
    if (_path.empty()) return;
    shouleirotate = true;
    SetCanFire(false);
    // The flight lasts up to 6 seconds and the gun may be destroyed meanwhile, so the callback
    // holds a handle instead of `this`.
    eng::Handle<Gun> self(this);
    t = eng::Tweens::Path(gameObject(), _path, GrenadeFlightSeconds)
            .SetEase(eng::Ease::OutQuint)
            .OnComplete([self] {
                Gun* gun = self.Get();
                if (!gun) return;
                gun->SetCanFire(true);
                // A gun switched off during the flight reopens fire but does not blow up.
                if (gun->gameObject().activeInHierarchy()) gun->GrenadeLanded();
            });
}

void Gun::GrenadeLanded() {
    if (Blast* blast = GetComponent<Blast>()) {
        blast->PlayExplose();
        return;
    }
    // Without its blast the grenade would stay in the hero's hand for the rest of the level: he
    // gets his gun back when the blast would have given it.
    LogMissingPart("Gun", gameObject(), "Grenade", "nothing blows up; the hero gets his gun back");
    GiveGunBackAfterBlast();
}

void Gun::GiveGunBackAfterBlast() {
    Shooter* hero = Hero();
    if (!hero) return;
    const eng::Handle<Shooter> back(hero);
    // The delay is started on the hero, not on this gun, because it is he who takes his own gun
    // back. The handle covers a hero who is gone by then.
    eng::Invoke(*hero, "DelayChangeBuQiang", GrenadeRearmSeconds, [back] {
        if (Shooter* h = back.Get()) h->BuQiang();
    });
}

void Gun::FixedUpdate() {
    eng::GameObject* spin = RotateSprite.Get();
    if (!shouleirotate || !spin) return;
    eng::Vec3 e = spin->transform().localEulerAngles();
    // A step of 0.02 s turns the picture by -10 degrees.
    e.z += GrenadeSpinDegreesPerSecond * eng::Time::deltaTime();
    spin->transform().SetLocalEulerAngles(e);
}

void Gun::PlayAnimatorState(const char* state) {
    if (eng::Animator* animator = _gunAnimator.Get()) animator->Play(state);
}

// The scare sound is an audio source on the shared manager's object, switched on and off as a
// component. Aiming calls this again and again, so the source is touched only when its state has
// to change.
void Gun::PlayPassiveSound(bool b) {
    if (SaveDataCom::Instance().MuteEffect) return;
    GameManager2* shared = GameManager2::Instance();
    eng::AudioSource* source = shared ? shared->gameObject().GetComponent<eng::AudioSource>() : nullptr;
    if (source && source->enabled() != b) source->SetEnabled(b);
}

// Silences the scare sound before the shot is heard. Grenade::PlayExplose calls this too, so for a
// grenade it sounds at the blast and not at the throw.
void Gun::PlayFireSound() {
    if (SaveDataCom::Instance().MuteEffect) return;
    PlayPassiveSound(false);
    eng::AudioSource* source = GetComponent<eng::AudioSource>();
    if (source && !FireSound.empty()) source->PlayOneShot(FireSound);
}

void Gun::PlayReloadSound() {
    if (SaveDataCom::Instance().MuteEffect || ReloadSound.empty() || InScene(LevelContract::SceneMain)) return;
    PlayPassiveSound(false);
    if (eng::AudioSource* source = GetComponent<eng::AudioSource>()) source->PlayOneShot(ReloadSound);
}

void Gun::ChangeSkin(const std::string& skingName) {
    for (const auto& handle : _spriteResolvers)
        if (eng::SpriteResolver* resolver = handle.Get())
            resolver->SetCategoryAndLabel(resolver->gameObject().name(), skingName);
}

void Gun::ChangeSkin() {
    SaveDataCom& save = SaveDataCom::Instance();
    if (save.GunSkinDic.empty()) return;
    const int index = SaturatingAdd(save.CurrentGunId, -1);
    int value = save.GetGunSkin(index);
    // Skins above 1 are cut back in the record as well: a stored 2 becomes 1 and shows "01".
    if (value > 1) {
        save.GunSkinDic[index] = 1;
        value = 1;
    }
    ChangeSkin("0" + std::to_string(value));
}

void Gun::ChangeSkinForMessage(int, int skinid) {
    if (SaveDataCom::Instance().GunSkinDic.empty()) return;
    // Id 0 gives "00" and any positive id "01", the same upper limit as in ChangeSkin() but
    // without writing to the record. The first argument is ignored.
    ChangeSkin(skinid <= 0 ? "0" + std::to_string(skinid) : std::string("01"));
}
