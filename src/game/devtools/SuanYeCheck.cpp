/*
 * Logs the names of both objects when a collision or a trigger overlap begins, and changes nothing
 * else.
 */
#include "game/devtools/SuanYeCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

void SuanYeCheck::OnCollisionEnter2D(const eng::Collision2D& c) {
    const eng::GameObject* other = c.gameObject;
    // A null `c.gameObject` is logged as an empty name between the quotes.
    eng::Log::Info("SuanYeCheck: '" + gameObject().name() + "' touched '" + (other ? other->name() : std::string()) + "'");
}

void SuanYeCheck::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::Log::Info("SuanYeCheck: '" + gameObject().name() + "' met '" + other.gameObject().name() + "'");
}
