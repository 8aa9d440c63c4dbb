#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class GameObject;
class Transform;
} // namespace eng

// Where the hero, its gun, the level manager and the level set-up reach components that other
// parts of the game provide: the animator, line renderers, the camera, particles, sprite resolvers
// and path terrain of the engine, and the rig, characters, bullets, grenade, boss, HUD and panel
// stack of the level. Each call names the object that carries the component; the provider finds
// the component there. A hook left empty makes the call do nothing (and a query answer its
// default), so a level runs without that provider. Main thread only.
struct PlayHooks {
    // --- Animator (the hero's, the gun's) ---
    struct AnimatorState {
        std::string name;          // layer 0's current state; empty without a controller
        float normalizedTime = 0;  // time in the state over the clip's length
    };
    // Base clip name ("Hero_begin") to the resource path of the clip put in its place.
    using ClipSlots = std::map<std::string, std::string>;
    struct Animator {
        std::function<bool(eng::GameObject&)> has;
        std::function<void(eng::GameObject&, const std::string& state)> play;
        std::function<void(eng::GameObject&, const std::string& name, bool value)> setBool;
        std::function<float(eng::GameObject&)> speed;
        std::function<void(eng::GameObject&, float speed)> setSpeed;
        std::function<AnimatorState(eng::GameObject&)> state;
        // Runs an override of the animator's own controller with `slots` filled, from its entry
        // state, as a replaced controller does. The parameters set before are kept.
        std::function<void(eng::GameObject&, const ClipSlots& slots)> setOverride;
        // Puts `clip` in slot `key` of the override running, at once, without restarting.
        std::function<void(eng::GameObject&, const std::string& key, const std::string& clip)> setClip;
        // Calls `fn` at every animation event named `name`; `owner` is a component of the
        // animator's object, and the registration dies with it.
        std::function<void(eng::GameObject&, const std::string& name, eng::Handle<eng::Component> owner,
                           std::function<void()> fn)>
            registerEvent;
    } animator;

    // --- Line renderer (aim line, grenade arc) ---
    struct Line {
        std::function<void(eng::GameObject&, bool on)> setEnabled;
        std::function<void(eng::GameObject&, eng::Color start, eng::Color end)> setColors;
        std::function<void(eng::GameObject&, float start, float end)> setWidths;
        std::function<void(eng::GameObject&, std::vector<eng::Vec3> points)> setPositions;
    } line;

    // --- Camera ---
    struct Camera {
        // The world point the main camera shows at screen pixel (x, y) (bottom-left origin), z
        // units in front of it; none without a main camera.
        std::function<std::optional<eng::Vec3>(eng::Vec3 screen)> screenToWorld;
        // Whether the object carries a camera.
        std::function<bool(eng::GameObject&)> has;
        // Pixel size of what that camera draws on.
        std::function<eng::Vec2(eng::GameObject&)> pixelSize;
        // Fits that camera's field of view to its shape (1242 units across at 1000 units).
        std::function<void(eng::GameObject&)> fixFov;
    } camera;

    // --- Particles ---
    struct Particles {
        std::function<void(eng::GameObject&)> play;
    } particles;

    // --- Sprite resolvers ---
    struct Sprites {
        // Every object under `root` (itself included, inactive ones too) carrying a sprite
        // resolver, depth first with a node before its children.
        std::function<std::vector<eng::GameObject*>(eng::GameObject& root)> resolvers;
        // Takes (category, label) when the resolver's sprite library has that sprite and answers
        // true; otherwise changes nothing and answers false.
        std::function<bool(eng::GameObject&, const std::string& category, const std::string& label)>
            setCategoryAndLabel;
    } sprites;

    // --- Path terrain ---
    struct Terrain {
        // Each answers false when the object has no path terrain (a broken scene).
        std::function<bool(eng::GameObject&, const std::string& path)> setTerrainMaterial;
        std::function<bool(eng::GameObject&, const std::vector<std::string>& paths)> setFillMaterials;
    } terrain;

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

    // --- Panel stack: `PanelManager.PushPanel(type, false)` by the panel type's name ---
    std::function<void(const std::string& panelType)> pushPanel;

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
