#pragma once
// A headless level: the foundation's screens fixture (save store, silent sound, shared state, the
// panel stack with recording panels), the level types, templates, controllers and clips written
// into a temporary asset root, a main camera, and stand-ins for the components still to be built
// (head-and-heel zone, grenade, boss), found where the real ones will be: they implement the
// interfaces the level looks for.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/FoundationUiFixture.h"
#include "game/foundation/TableLookups.h"
#include "game/level/BodyPhysicsCtrl.h"
#include "game/level/BodySkinCtrl.h"
#include "game/level/Bullet.h"
#include "game/level/Enemy.h"
#include "game/level/GameManager.h"
#include "game/level/Gun.h"
#include "game/level/Blast.h"
#include "game/level/BossTarget.h"
#include "game/level/HeadZone.h"
#include "game/level/LevelFurniture.h"
#include "game/level/Shooter.h"
#include "game/level/UIManager.h"

namespace leveltest {

// `HeadAndHeel`: the zone of a character.
class FakeHead : public eng::Component, public HeadZone {
public:
    eng::Handle<eng::GameObject> enemy;
    Enemy* ZoneEnemy() const override {
        eng::GameObject* owner = enemy.Get();
        return owner ? owner->GetComponent<Enemy>() : nullptr;
    }
};

// `Grenade`: counts its blasts.
class FakeGrenade : public eng::Component, public Blast {
public:
    int blasts = 0;
    void PlayExplose() override { ++blasts; }
    void PlayExploseFor12() override { ++blasts; }
};

// A boss: the route the hero gives it.
class FakeBoss : public eng::Component, public BossTarget {
public:
    std::vector<std::string> route;
    std::string target, target2;
    void OnHit(eng::Vec3, bool) override {}
    void BossEscape() override {}
    void SetRoute(std::vector<eng::Transform*> movePosList, eng::Transform* a, eng::Transform* b) override {
        for (eng::Transform* t : movePosList) route.push_back(t ? t->gameObject().name() : "");
        target = a ? a->gameObject().name() : "";
        target2 = b ? b->gameObject().name() : "";
    }
};

class LevelFixture : public FoundationUiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The level scene `name` ("1" unless told): the HUD with the result panels' templates, its
    // grenade button and a bullet row of four slots, the main camera, the sound service, the level
    // manager with the bullet templates, the grenade's landing marker, then what `build` adds
    // (markers, targets), and last the hero spot with its CreatShooter. Objects wake as they are
    // made, in this order.
    void LoadLevel(const std::string& name = "1", std::function<void(eng::Scene&)> build = {});

    // Plays frames until the entrance has ended and fire is open (fails the test otherwise).
    void PlayEntrance();

    // The pieces of the running level.
    // The running scene's furniture: its hero, gun, level manager and HUD.
    LevelFurniture& Furniture() const {
        return engine->Scenes().ActiveScene()->EnsureExtension<LevelFurniture>();
    }
    gameplay::GameManager& Manager() { return *Furniture().manager; }
    GameManager2& Shared() { return *GameManager2::Instance(); }
    Shooter& Hero();
    eng::Animator& HeroAnimator();
    std::string HeroState() { return HeroAnimator().GetCurrentAnimatorStateInfo().name; }
    // The clip in slot `key` of the hero's controller ("" when the slot is empty).
    std::string HeroSlot(const std::string& key);
    // Plays `state` on the hero's animator until its clip has played through, and one frame more
    // for the hero to see it.
    void PlayThrough(const std::string& state);
    BodySkinCtrl& HeroSkin();
    BodyPhysicsCtrl& HeroRig();
    Gun& GunInHand();
    eng::LineRenderer& AimLine();

    // Touches: finger 0 down (or moved) at screen pixel `at`, or up.
    void TouchDown(eng::Vec2 at, int finger = 0);
    void TouchUp(eng::Vec2 at, int finger = 0);
    // The screen pixel where the main camera shows a world point of the play plane.
    static eng::Vec2 Pixel(eng::Vec2 world);
    // Holds finger 0 at `world` for `frames` frames and lifts it.
    void Shoot(eng::Vec2 world, int frames = 2);

    // A character in the level: an object tagged "Enemy" with a box trigger at `at`.
    eng::GameObject* TargetEnemy(const std::string& name, eng::Vec2 at);

    // The live bullets of the pool, in spawn order.
    std::vector<Bullet*> Bullets();
    int SoundsPlayed(const std::string& clip) const;

    // The panels the stack showed, in order.
    static std::vector<std::string> Panels();
    // The HUD's video buttons are shown (its grenade button stands for them).
    bool AdButtonsShown() const { return grenadeButton.Get() && grenadeButton->activeSelf(); }
    // The HUD's full bullets shown in its bullet row.
    int BulletsShown() const;

    eng::Handle<eng::GameObject> grenadeButton;

    testsupport::TempDir assets;
    std::string heroName;   // suffix of the hero template
    std::string enemyName;  // suffix of the enemy and boss templates

    // The gun template written for gun `id`.
    static std::string GunPath(int id);

    // Writes a clip of `seconds`, with the reload event half a second in when `reload`.
    void WriteClip(const std::string& path, float seconds, bool reload = false);

private:
    void WriteTemplates();
};

} // namespace leveltest
