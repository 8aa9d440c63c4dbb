#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace eng {
class Animator;
class GameObject;
class LineRenderer;
class ParticleSystem;
class SpriteResolver;
struct Gesture;
} // namespace eng

class Enemy;
class Shooter;

// The gun in the hero's hands: it follows the finger with the aim line (a straight line, or the
// grenade's arc), scares the enemy in the line of fire, fires on the finger's release (or throws
// the grenade, or auto-fires the gatling), counts the bullets, vibrates and wears the gun's skin.
class Gun : public eng::Component {
public:
    // --- Set in the gun template ---
    // The muzzle; its local height above the gun's axis lifts the aim line.
    eng::Handle<eng::GameObject> _startPoint;
    // The grip the hero's right hand follows.
    eng::Handle<eng::GameObject> R_hand;
    // Root of the gun's pictures.
    eng::Handle<eng::GameObject> _sprite;
    // Optional picture of the hand holding the gun.
    eng::Handle<eng::SpriteResolver> HandRightSprite;
    // Optional picture that spins while a grenade flies.
    eng::Handle<eng::GameObject> RotateSprite;
    // Optional particles of the shot.
    eng::Handle<eng::ParticleSystem> FireEffect;
    // Clips, by resource path.
    std::string FireSound;
    std::string ReloadSound;

    // --- Set by the hero ---
    // The rig's left-hand aim target: placing it at the finger turns the arm and gun that way.
    eng::Handle<eng::GameObject> _cursor;
    // The rig's gun mount.
    eng::Handle<eng::GameObject> _gunHand;
    // The aim line.
    eng::Handle<eng::LineRenderer> _aimLaserLine;

    // --- Made or found by the gun ---
    // The aim's end point, a child of the gun made when it starts.
    eng::Handle<eng::GameObject> _localOffsetEndPoint;
    // The gun's own animator (none when it has none).
    eng::Handle<eng::Animator> _gunAnimator;
    eng::Handle<eng::GameObject> player;
    eng::Handle<eng::GameObject> LuoDian;
    // Every sprite resolver under `_sprite`.
    std::vector<eng::Handle<eng::SpriteResolver>> _spriteResolvers;

    // A finger aims; the first frame without touches, off UI, has passed; auto-fire on; seconds
    // since the last auto shot; the thrown grenade spins.
    bool isDown = false;
    bool isDown1 = false;
    bool isGatling = false;
    float time1 = 0;
    bool shouleirotate = false;
    // The enemy scared by the aim, until it is calmed.
    eng::Handle<Enemy> EnemyPassive;
    // The arc: start and control points, its 100 points and the first 50 of them.
    eng::Vec3 p0;
    eng::Vec3 p1;
    std::vector<eng::Vec3> _path;
    std::vector<eng::Vec3> _path2;
    // The grenade's flight.
    eng::Tween t;
    // The vibration pattern: milliseconds of pause, then of vibration.
    std::array<std::int64_t, 2> ls{0, 100};

    // Read and set by the hero.
    eng::GameObject* gunHand() const { return _gunHand.Get(); }
    void SetGunHand(eng::GameObject* go) { _gunHand = go; }
    eng::GameObject* cursor() const { return _cursor.Get(); }
    void SetCursor(eng::GameObject* go) { _cursor = go; }

    // A finger is held (every frame it is on the screen).
    void OnTouchDown(const eng::Gesture& gesture);
    // Adopts `lineRenderer` as the aim line.
    void SetLaserLine(eng::LineRenderer& lineRenderer);
    // Aims at a world point (the arc with the grenade in hand).
    void SetLaserLine(eng::Vec3 cursorPos);
    // Aims the grenade's arc at a world point.
    void SetLaserLine2(eng::Vec3 cursorPos);
    // Hides the cursor and the aim line.
    void CloseLaserLine();
    // Fires the gun in hand once (or throws the grenade).
    void FireBullet();
    void FireGrenade();
    // The thrown grenade's flight has ended with the grenade still shown: its blast goes off.
    void GrenadeLanded();
    // 1.1 s after a grenade's blast, the hero holds his own gun again.
    void GiveGunBackAfterBlast();

    void PlayFireSound();
    void PlayReloadSound();
    // Switches the scared enemy's sound on the shared game-state object on or off.
    void PlayPassiveSound(bool b);

    // Every resolver whose library has a sprite for (its object's name, `skingName`) takes it.
    void ChangeSkin(const std::string& skingName);
    // The stored skin of the stored gun.
    void ChangeSkin();
    void ChangeSkinForMessage(int id, int skinid);

    // The aim length for a muzzle at local height `h` and a finger `dist` units from the gun
    // mount, raised to the floor of gun `gunId` (with `arc`, the grenade's: only the last rule).
    static float AimLength(float dist, float h, int gunId, bool arc);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void FingerUp();
    // Shows the cursor at the point and turns the hero toward it.
    void PlaceCursor(eng::Vec3 cursorPos);
    // Puts the end point for a finger at `cursorPos`; false without a muzzle or end point.
    bool PlaceEndPoint(eng::Vec3 cursorPos, int gunId, bool arc);
    void ScareAlong(eng::Vec2 from, eng::Vec2 direction);
    // The remembered enemy goes back to idle (unless dead) and is forgotten.
    void CalmEnemy();
    void PlayAnimatorState(const char* state);
    Shooter* Hero() const;
    void SetCanFire(bool on) const;
    bool CanFire() const;
};
