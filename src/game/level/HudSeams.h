#pragma once
#include <functional>
#include <string>
#include <utility>

namespace eng {
class GameObject;
}

// Where the level HUD and the victory screen reach the pieces of the game they drive but do not
// own: the hero's gun swaps, the boss and the chapter dressing of the terrain. Each provider sets its hooks when it starts; a hook left
// empty makes the call do nothing (a scene without that piece runs on). Main thread only.
struct HudSeams {
    // The hero of the scene (the object tagged "Player" and its Shooter); its end sequence and the
    // level's fire permission are reached as the bullets reach them (LevelSeamsB).
    struct Hero {
        // The grenade, the gatling, and the own gun back.
        std::function<void()> ShouLei;
        std::function<void()> Gatling;
        std::function<void()> BuQiang;
    } hero;

    // The boss of "Boss" starts its escape. False when the object tagged "Boss" has no boss
    // component (nothing escapes then).
    std::function<bool()> BossEscape;
    // Adds the chapter's terrain dressing (TerrainManager) to a piece tagged "Terrain".
    std::function<void(eng::GameObject& terrain)> addTerrainManager;

    // The hooks of the process.
    static HudSeams& Get();
    // Empties every hook (tests).
    static void Reset();

    // Calls `hook` when it is set.
    template <class F, class... A>
    static void Call(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
};
