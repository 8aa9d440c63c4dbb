/*
 * Registers the props that break, drip or react to being hit, with the members that content may
 * set. The first name registered also serves as the mark that the whole group is done.
 */
#include "game/level/BreakablePropTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BreakableSprite.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BorkenBox.h"
#include "game/level/BrokenableBox.h"
#include "game/level/PlayerBodyForAcid.h"
#include "game/level/Treasure.h"
#include "game/level/WaterDrop.h"
#include "game/level/WaterDropper.h"

void RegisterBreakablePropTypes() {
    auto& r = eng::TypeRegistry::Global();
    if (r.Find("BrokenableBox")) return;
    r.Register<BrokenableBox>("BrokenableBox").Field("_breakable", &BrokenableBox::_breakable);
    // `BorkenBox` and `BrokenableBox` are two separate classes with different fields. Their keys
    // look alike, so take care not to swap or "correct" either spelling.
    r.Register<BorkenBox>("BorkenBox")
        .Field("ConnectObjects", &BorkenBox::ConnectObjects)
        .Field("_rig", &BorkenBox::_rig)
        .Field("_sprite", &BorkenBox::_sprite);
    r.Register<Treasure>("Treasure").Field("status", &Treasure::status).Field("Object", &Treasure::Object);
    r.Register<PlayerBodyForAcid>("PlayerBodyForAcid").Field("bodypart", &PlayerBodyForAcid::bodypart);
    r.Register<WaterDropper>("WaterDropper")
        .Field("_dropPrefab", &WaterDropper::_dropPrefab)
        .Field("delay", &WaterDropper::delay)
        .Field("interval", &WaterDropper::interval);
    r.Register<WaterDrop>("WaterDrop").Field("lifetime", &WaterDrop::lifetime);
}
