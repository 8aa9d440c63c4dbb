/*
 * Decides whether a contact came from a bullet and shows the acid effect on a prop. Both contact
 * tests share one lookup, so they cannot disagree about what counts as a bullet.
 */
#include "game/level/PropContacts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/LevelContract.h"

namespace {
constexpr const char* AcidingEffect = "Prefabs/Effects/Aciding";
}

// Tests the body before the touched object, so a pellet yields the shot that owns it and not the
// pellet itself. Null parts are passed over.
eng::GameObject* BulletOf(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    eng::GameObject* shot = collision.rigidbody ? &collision.rigidbody->gameObject() : nullptr;
    if (shot && shot->layer() == LevelContract::LayerBullet) return shot;
    return other && other->layer() == LevelContract::LayerBullet ? other : nullptr;
}

bool IsBulletContact(const eng::Collision2D& collision) { return BulletOf(collision) != nullptr; }

void PlayAciding(eng::GameObject& owner, eng::Vec3 local, const char* asker) {
    const eng::GameObject* original = eng::Resources::LoadTemplate(AcidingEffect);
    if (!original) {
        // The key is built from the asker, so each asker gets its own single message.
        eng::Log::ErrorOnce(std::string(asker) + ".noaciding", asker, ": no template \"", AcidingEffect,
                            "\"; it corrodes unseen");
        return;
    }
    eng::GameObject* effect = eng::Instantiate(*original, &owner);
    effect->transform().SetLocalPosition(local);
    if (auto* particles = effect->GetComponentInChildren<eng::ParticleSystem>(true)) particles->Play();
}
