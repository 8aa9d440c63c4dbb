#pragma once
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

class Gun;
class LevelHero;
class Shooter;
class UIManager;
namespace eng {
class Component;
}
namespace gameplay {
class GameManager;
}

// The level's furniture: the hero, the gun that receives the touches, the level manager and the
// HUD of one scene, held as handles on that scene. Each piece enters itself when it wakes (the
// first live one of its kind stays) and reads null once its object is gone, so a piece of the last
// scene is never reached from the next one.
//
// Pieces are asked for through the component that needs them: its scene's furniture answers, and
// a piece that is not there is logged once, naming the asker's object and the missing component.
struct LevelFurniture : eng::Scene::Extension {
    // The component that plays the hero (a LevelHero; the Shooter in the game).
    eng::Handle<eng::Component> hero;
    eng::Handle<Gun> gun;
    eng::Handle<gameplay::GameManager> manager;
    eng::Handle<UIManager> hud;

    // The furniture of the scene `part` belongs to; a part of the scene kept for the run (a panel
    // under the panel stack) or of none is served by the running scene. Null while no scene runs.
    static LevelFurniture* Of(const eng::Component& part);

    // The piece, or null (logged once, naming `asker`'s object and the missing component).
    static LevelHero* Hero(const eng::Component& asker);
    // The hero as its controller, for the gun that it holds.
    static Shooter* HeroController(const eng::Component& asker);
    static Gun* GunInHand(const eng::Component& asker);
    static gameplay::GameManager* Manager(const eng::Component& asker);
    static UIManager* Hud(const eng::Component& asker);

    // The piece or null, for scenes where it is rightly absent (no log).
    static LevelHero* HeroIfAny(const eng::Component& asker);
    static gameplay::GameManager* ManagerIfAny(const eng::Component& asker);
    static UIManager* HudIfAny(const eng::Component& asker);
};
