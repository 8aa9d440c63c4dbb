/*
 * Registers the explosive props with the global type registry, binding each quoted field name to a
 * C++ member. Renaming a member leaves its quoted name unchanged.
 */
#include "game/level/PropTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/ExplodeBox.h"
#include "game/level/ExplodeRange.h"
#include "game/level/ExplosionWoker.h"
#include "game/level/Grenade.h"

void RegisterPropTypes() {
    auto& r = eng::TypeRegistry::Global();
    // ExplodeBox stands for the whole group: once it is found, none of the four is registered
    // again. A type added below is therefore covered by the same test, provided that all of them
    // are registered in this one call.
    if (r.Find("ExplodeBox")) return;
    r.Register<ExplodeRange>("ExplodeRange")
        .Field("_power", &ExplodeRange::_power)
        .Field("_circleCollider2D", &ExplodeRange::_circleCollider2D);
    r.Register<ExplodeBox>("ExplodeBox")
        .Field("_explodeRange", &ExplodeBox::_explodeRange)
        .Field("_rig", &ExplodeBox::_rig)
        .Field("_sprite", &ExplodeBox::_sprite)
        .Field("_effectPrefab", &ExplodeBox::_effectPrefab)
        .Field("VenomObj", &ExplodeBox::VenomObj);
    r.Register<Grenade>("Grenade")
        .Field("_effectPrefab", &Grenade::_effectPrefab)
        .Field("RoteteSprite", &Grenade::RoteteSprite);
    r.Register<ExplosionWoker>("ExplosionWoker")
        .Field("force", &ExplosionWoker::force)
        .Field("radius", &ExplosionWoker::radius)
        .Field("upliftModifer", &ExplosionWoker::upliftModifer);
}
