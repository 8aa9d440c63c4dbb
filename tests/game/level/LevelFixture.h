#pragma once
// A headless level: the foundation's fixture (save store, silent sound, shared state), the level
// types, templates written into a temporary asset root, and stand-ins for the components other
// parts provide (animator, rig, line renderer, camera, characters, bullets, HUD, panel stack),
// reached through the play hooks as the real ones will be.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "game/foundation/FoundationFixture.h"
#include "game/foundation/TableLookups.h"
#include "game/level/GameManager.h"
#include "game/level/Gun.h"
#include "game/level/PlayHooks.h"
#include "game/level/Shooter.h"

namespace leveltest {

// The animator: layer 0's state advances by the frame time over `length`, times the speed.
class FakeAnimator : public eng::Component {
public:
    std::string state = "begin";  // the entry state, where a replaced controller starts
    std::string entry = "begin";
    float normalizedTime = 0;
    float length = 1;
    float speed = 1;
    std::map<std::string, bool> bools;
    std::vector<std::string> played;
    PlayHooks::ClipSlots slots;
    int overrides = 0;
    std::map<std::string, std::function<void()>> events;

    void Play(const std::string& s);
    // Puts the animator in `s` at normalized time `t`, as if it had played there.
    void Put(const std::string& s, float t) {
        state = s;
        normalizedTime = t;
    }

private:
    void LateUpdate() override;
};

// `BodySkinCtrl`: the skin label and whether its body animator runs.
class FakeSkin : public eng::Component {
public:
    std::string label = "00";
    bool animatorOn = true;
    int disables = 0;
};

// `BodyPhysicsCtrl`: the gun mount and the hand objects.
class FakeRig : public eng::Component {
public:
    eng::Handle<eng::GameObject> gunMount, leftTarget, rightTarget, aniHandL, aniHandR;
    int physicsOff = 0;
};

// A line renderer.
class FakeLine : public eng::Component {
public:
    bool on = false;
    eng::Color startColor, endColor;
    float startWidth = 0, endWidth = 0;
    std::vector<eng::Vec3> points;
};

// A camera: screen pixel (x, y) shows world (x / 100, y / 100) at any depth.
class FakeCamera : public eng::Component {
public:
    eng::Vec2 size{720, 1280};
    int fits = 0;
};

// A sprite resolver: the labels its library has for it ("00", "01") and the pair it shows.
class FakeResolver : public eng::Component {
public:
    std::vector<std::string> has;
    std::string category, label = "00";
};

// `Enemy`: its state and the states it played.
class FakeEnemy : public eng::Component {
public:
    int state = 0;
    std::vector<int> checked;
};

// `HeadAndHeel`: the zone of a character.
class FakeHead : public eng::Component {
public:
    eng::Handle<eng::GameObject> enemy;
};

// A bullet as the level sees it: it takes its direction, ages, and when its life ends after the
// last shot it ends the level as lost before going back to the pool.
class FakeBullet : public eng::Component {
public:
    float life = 1;
    float age = 0;
    eng::Vec2 direction;
    bool directed = false;
    int enables = 0;
    int starts = 0;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
};

// `Grenade`: counts its blasts.
class FakeGrenade : public eng::Component {
public:
    int blasts = 0;
};

// A boss: the route the hero gives it.
class FakeBoss : public eng::Component {
public:
    std::vector<std::string> route;
    std::string target, target2;
};

class LevelFixture : public FoundationFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The level scene `name` ("1" unless told): the shared state, the sound service, the level
    // manager with the bullet templates, the hero spot with its CreatShooter, then what `build`
    // adds (markers, targets) before the hero is created.
    void LoadLevel(const std::string& name = "1", std::function<void(eng::Scene&)> build = {});

    // Plays frames until the entrance has ended and fire is open (fails the test otherwise).
    void PlayEntrance();

    // The pieces of the running level.
    gameplay::GameManager& Manager() { return *gameplay::GameManager::Instance(); }
    GameManager2& Shared() { return *GameManager2::Instance(); }
    Shooter& Hero();
    FakeAnimator& HeroAnimator();
    FakeSkin& HeroSkin();
    FakeRig& HeroRig();
    Gun& GunInHand();
    FakeLine& AimLine();

    // Touches: finger 0 down (or moved) at screen pixel `at`, or up.
    void TouchDown(eng::Vec2 at, int finger = 0);
    void TouchUp(eng::Vec2 at, int finger = 0);
    // Pixel of a world point for the fake camera.
    static eng::Vec2 Pixel(eng::Vec2 world) { return {world.x * 100, world.y * 100}; }
    // Holds finger 0 at `world` for `frames` frames and lifts it.
    void Shoot(eng::Vec2 world, int frames = 2);

    // A character in the level: an object tagged "Enemy" with a box collider at `at`.
    eng::GameObject* TargetEnemy(const std::string& name, eng::Vec2 at);

    // The live bullets of the pool, in spawn order.
    std::vector<FakeBullet*> Bullets();
    int SoundsPlayed(const std::string& clip) const;

    // What the HUD and the panel stack were asked.
    std::vector<std::string> panels;
    std::vector<bool> adButtons;
    int starResults = 0;
    bool shake = false;
    std::vector<int> refreshed;

    testsupport::TempDir assets;
    std::string heroName;   // suffix of the hero template
    std::string enemyName;  // suffix of the enemy and boss templates

    // The gun template written for gun `id`.
    static std::string GunPath(int id);

private:
    void WriteTemplates();
    void InstallHooks();
};

} // namespace leveltest
