#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

// Where the hero, its gun and the level manager reach the level's components that other parts
// build: the rig, characters, bullets, grenade, boss and HUD. Each call names the object that
// carries the component; the provider finds the component there. A hook left empty makes the call
// do nothing (and a query answer its default), so a level runs without that provider. Main thread
// only.
struct PlayHooks {
    // --- The character rig (`BodySkinCtrl`, `BodyPhysicsCtrl`) ---
    struct Skin {
        std::function<void(eng::GameObject&, const std::string& label)> changeSkin;
        std::function<void(eng::GameObject&)> disableAnimator;
        std::function<void(eng::GameObject&)> ableAnimator;
    } skin;
    enum class RigPart { Gun, LeftHandTarget, RightHandTarget, AniHandL, AniHandR };
    struct Rig {
        std::function<void(eng::GameObject&)> disableBodyPartsPhysics;
        // `_gun`, `_limb_hand_L_Target`, `_limb_hand_R_Target`, `_Ani_hand_L`, `_Ani_hand_R`.
        std::function<eng::GameObject*(eng::GameObject&, RigPart)> part;
    } rig;

    // --- Characters (`Enemy`, `HeadAndHeel`) ---
    struct Enemy {
        // The object carrying the `Enemy` of a collider's object tagged "Enemy"; of one tagged
        // "Head", its `HeadAndHeel.enemy`'s. Null when there is none.
        std::function<eng::GameObject*(eng::GameObject& collider)> of;
        std::function<eng::GameObject*(eng::GameObject& collider)> ofHead;
        std::function<int(eng::GameObject&)> state;
        std::function<void(eng::GameObject&, int state)> setState;
        std::function<void(eng::GameObject&)> checkState;
    } enemy;

    // --- Bullets, the grenade, the boss ---
    struct Bullet {
        std::function<void(eng::GameObject&, eng::Vec2 direction)> setDirection;
    } bullet;
    struct Grenade {
        std::function<void(eng::GameObject&)> playExplose;
    } grenade;
    struct Boss {
        // Sets `MovePosList`, `target` and `target2` of the boss on `boss`.
        std::function<void(eng::GameObject& boss, std::vector<eng::Transform*> movePosList, eng::Transform* target,
                           eng::Transform* target2)>
            setRoute;
    } boss;

    // --- Level HUD (`UIManager`) ---
    struct Hud {
        std::function<void(bool)> showAdBtn;
        std::function<void()> setStarResult;
        std::function<bool()> getShake;
        std::function<void(int)> refreshBullet;
    } hud;

    // The hooks of the process.
    static PlayHooks& Get();
    // Empties every hook (tests).
    static void Reset();

    // Calls `hook` when it is set.
    template <class F, class... A> static void Call(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
    // The answer of `hook`, or `fallback` when it is not set.
    template <class R, class F, class... A> static R Ask(const F& hook, R fallback, A&&... args) {
        return hook ? R(hook(std::forward<A>(args)...)) : fallback;
    }
};
