#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collision2D.h"

namespace eng {
class GameObject;
class Rigidbody2D;
class TrailRenderer;
}

// A fired bullet: a pooled dynamic body (gravity 0, continuous collision) that flies straight at
// its gun's speed for its gun's lifetime. What it does at a wall, at a character and when its life
// ends follows the gun in hand at that moment, not the gun that fired it: handgun and rifle bullets
// bounce, the others vanish, the exploding shell (gun 12) stops and lets its grenade blow up, and
// the rocket (gun 13) blows up with a pattern of blasts. Characters are triggers: a bullet passes
// through them and kills each one it touches.
class Bullet : public eng::Component {
public:
    // Lifetime in seconds: the template's until the first start, then `GunItem.bblife`.
    float _deactivateTime = 3;
    // Speed in units per second, `GunItem.Power` from the first start on.
    float bulletPower = 20;
    // Age in seconds, 0 at each activation (-1100 once the life has ended).
    float _liveTime = 0;
    // The exploding shell's grenade child, hidden while it flies.
    eng::Handle<eng::GameObject> _Grenade;
    // The bullet's own trail, looked up at each activation.
    eng::Handle<eng::TrailRenderer> _trailRenderer;
    // Position at the end of the previous frame; (0, 0) at each activation.
    eng::Vec2 _preFramePos;
    // The rocket's blast effect.
    eng::AssetRef<eng::GameObject> _effectBloomPrefab;
    // The aim direction from the gun, replaced by each bounce; `dir` the flight direction.
    eng::Vec2 inDirection;
    eng::Vec2 dir;
    bool isMove = false;
    // The first contact point of the last solid contact.
    eng::ContactPoint2D contact;
    // The last hit effect placed.
    eng::Handle<eng::GameObject> bulletEffect;
    // Scale of the hit effect for the shotgun class and for the others.
    eng::Vec3 BulletEffectScale{0.4f, 0.4f, 0.4f};
    eng::Vec3 BulletEffectScale2{0.25f, 0.25f, 0.25f};
    bool rocketIsBoom = false;

    // Called by the gun right after the bullet is placed at the muzzle, with the muzzle's rotation.
    void SetDirection(eng::Vec2 direction);
    // The point is in front of the main camera and inside its view.
    bool IsInView(eng::Vec3 worldPos) const;
    // Places a bullet hit trigger at the point and pushes it away from where the bullet came from.
    void HitBulletTrigger(eng::Vec2 closestPoint);

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    eng::Rigidbody2D* Body() const;
    eng::Routine RecordFramePos();
    // Back to the pool; after the last shot this bullet leaving play loses the level.
    void LeavePlay();
    // The rocket stops where it is and hides.
    void StopRocket();
    // The rocket blows up: a blast effect at `position` under `effectParent`, then the blast
    // pattern around `hit` (or, with none, around itself).
    void BlowUpRocket(eng::Vec3 position, eng::Vec3 euler, eng::GameObject* effectParent, eng::GameObject* hit);
    eng::Routine RocketBoom(eng::Handle<eng::GameObject> hit, bool withHit);
    eng::GameObject* SpawnBlast(eng::Vec3 position, eng::Vec3 euler, eng::GameObject* parent) const;
    void PlaceHitEffect(bool shotgun);
    void SetChildZeroSpriteShown(bool shown);
    void SetChildSpritesShown(bool shown);
};
