#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace eng {
class GameObject;
class Transform;
} // namespace eng

class Enemy;

// Where the hero and its gun reach the level's components that are still to be built: the
// head-and-heel zone, the grenade and the boss. Each call names the object that carries
// the component; the provider finds the component there. A hook left empty makes the call do
// nothing (and a query answer its default), so a level runs without that provider. Main thread
// only.
struct PlayHooks {
    // --- The head-and-heel zone (`HeadAndHeel`) ---
    struct Head {
        // `HeadAndHeel.enemy` of the zone on a collider's object tagged "Head", or null. Unset, the
        // aim takes the `Enemy` the zone's object belongs to.
        std::function<Enemy*(eng::GameObject& collider)> enemyOf;
    } head;

    // --- The grenade and the boss ---
    struct Grenade {
        // `Grenade.PlayExplose()` of the `Grenade` on the thrown gun's object.
        std::function<void(eng::GameObject&)> playExplose;
    } grenade;
    struct Boss {
        // Sets `MovePosList`, `target` and `target2` of the boss on `boss`.
        std::function<void(eng::GameObject& boss, std::vector<eng::Transform*> movePosList, eng::Transform* target,
                           eng::Transform* target2)>
            setRoute;
    } boss;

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
