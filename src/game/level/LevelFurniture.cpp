/*
 * Answers a component's request for a piece of the running level by going through the record kept
 * on its scene. Every public getter is a thin call to Piece, which finds the record with Of, drops
 * a handle whose object is gone, and converts the rest to the type asked for. The getters differ
 * only in slot, wanted type and whether a miss is logged, so a change to the lookup belongs in
 * Piece or Of.
 */
#include "game/level/LevelFurniture.h"

#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/level/GameManager.h"
#include "game/level/Gun.h"
#include "game/level/LevelHero.h"
#include "game/level/Shooter.h"
#include "game/level/UIManager.h"

namespace {

void LogAbsent(const eng::Component& asker, const char* component) {
    // An asker outside any scene is reported with an empty scene name.
    const eng::Scene* scene = asker.gameObject().scene();
    LogMissingInScene(asker.TypeName().c_str(), scene ? scene->name() : std::string(), component,
                      "asked for by '" + asker.gameObject().name() + "'");
}

// The piece in `slot` as a `T`: the handle's own type, or an interface its component implements.
template <class T, class H>
T* Piece(const eng::Component& asker, eng::Handle<H> LevelFurniture::*slot, const char* component, bool log) {
    LevelFurniture* furniture = LevelFurniture::Of(asker);
    H* held = furniture ? Live(furniture->*slot) : nullptr;
    T* piece = nullptr;
    // The hero slot holds a plain Component, so LevelHero and Shooter are both reached by
    // dynamic_cast, which gives null for a null or unrelated component. The other slots already
    // have the wanted type and skip the cast.
    if constexpr (std::is_same_v<T, H>)
        piece = held;
    else
        piece = dynamic_cast<T*>(held);
    if (!piece && log) {
        LogAbsent(asker, component);
    }
    return piece;
}

} // namespace

LevelFurniture* LevelFurniture::Of(const eng::Component& part) {
    eng::Scene* scene = part.gameObject().scene();
    // A persistent scene outlives the levels, so a part living there is answered from the active
    // scene instead of its own.
    if (!scene || scene->IsPersistent()) scene = eng::Engine::Current().Scenes().ActiveScene();
    return scene ? &scene->EnsureExtension<LevelFurniture>() : nullptr;
}

LevelHero* LevelFurniture::Hero(const eng::Component& asker) {
    return Piece<LevelHero>(asker, &LevelFurniture::hero, "hero (Shooter)", true);
}

Shooter* LevelFurniture::HeroController(const eng::Component& asker) {
    // Reads the same slot as Hero but needs the concrete class: a hero that implements LevelHero
    // without being a Shooter is found there and logged as missing here.
    return Piece<Shooter>(asker, &LevelFurniture::hero, "hero (Shooter)", true);
}

Gun* LevelFurniture::GunInHand(const eng::Component& asker) {
    return Piece<Gun>(asker, &LevelFurniture::gun, "Gun", true);
}

gameplay::GameManager* LevelFurniture::Manager(const eng::Component& asker) {
    return Piece<gameplay::GameManager>(asker, &LevelFurniture::manager, "level manager (gameplay.GameManager)", true);
}

UIManager* LevelFurniture::Hud(const eng::Component& asker) {
    return Piece<UIManager>(asker, &LevelFurniture::hud, "HUD (UIManager)", true);
}

LevelHero* LevelFurniture::HeroIfAny(const eng::Component& asker) {
    // The name is left empty because it is read only when a miss is logged.
    return Piece<LevelHero>(asker, &LevelFurniture::hero, "", false);
}

gameplay::GameManager* LevelFurniture::ManagerIfAny(const eng::Component& asker) {
    return Piece<gameplay::GameManager>(asker, &LevelFurniture::manager, "", false);
}

UIManager* LevelFurniture::HudIfAny(const eng::Component& asker) {
    return Piece<UIManager>(asker, &LevelFurniture::hud, "", false);
}
