/*
 * Shared contact tests and effects for props, written as free functions that keep no state of
 * their own. The tests take what a collision delivers and answer by layer, tag and component, with
 * null or false for anything that does not match. The others act on the level: they retire a
 * bullet, attach the acid effect or fade a sprite.
 */
#include "game/level/PropContact.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/LevelContract.h"
#include "game/level/Enemy.h"
#include "game/level/GameManager.h"
#include "game/level/LevelFurniture.h"
#include "game/level/LevelHero.h"
#include "game/level/MovableProp.h"

namespace lc = LevelContract;

namespace PropContact {

namespace {
constexpr const char* AcidingEffect = "Prefabs/Effects/Aciding";
}

eng::GameObject* BulletOf(const eng::Collision2D& collision) {
    // The body's object is asked before the collider's own, so a pellet resolves to its whole
    // shot; the collider's object is the fallback.
    eng::GameObject* shot = collision.rigidbody ? &collision.rigidbody->gameObject() : nullptr;
    if (shot && shot->layer() == lc::LayerBullet) return shot;
    if (collision.gameObject && collision.gameObject->layer() == lc::LayerBullet) return collision.gameObject;
    return nullptr;
}

void SwallowBullet(const eng::Component& asker, eng::GameObject& bullet) {
    if (bullet.activeSelf()) bullet.SetActive(false);
    const GameManager2* shared = GameManager2::Instance();
    // BulletOver is only read here, so it must already be set when the last bullet arrives;
    // otherwise the method ends after hiding the bullet.
    if (!shared || !shared->BulletOver) return;
    if (gameplay::GameManager* manager = LevelFurniture::Manager(asker)) manager->canFire = false;
    if (LevelHero* hero = LevelFurniture::Hero(asker)) hero->PlayEndAni(false);
}

bool IsFallingBody(const eng::GameObject& other) {
    if (other.layer() != lc::LayerBody) return false;
    const Enemy* enemy = other.GetComponentInParent<Enemy>();
    return enemy && enemy->isDownToDie;
}

bool IsHardFallingIron(const eng::GameObject& other) {
    if (other.tag() != lc::TagIron) return false;
    const MovableProp* prop = other.GetComponent<MovableProp>();
    // The prop decides for itself: MoveableBox answers with its `canHitWood` latch. An object with
    // the iron tag but no MovableProp never counts.
    return prop && prop->CanHitWood();
}

eng::GameObject* ShowAciding(eng::GameObject& parent, eng::Vec3 local) {
    const eng::GameObject* original = eng::Resources::LoadTemplate(AcidingEffect);
    if (!original) {
        eng::Log::ErrorOnce(std::string("PropContact.noaciding"), "'", parent.name(), "': no template \"", AcidingEffect,
                            "\"; it corrodes unseen");
        return nullptr;
    }
    eng::GameObject* effect = eng::Instantiate(*original, &parent);
    // Set after parenting, so `local` is an offset from the parent: {0, 0, 0} puts the effect at
    // the parent's origin.
    effect->transform().SetLocalPosition(local);
    if (auto* particles = effect->GetComponentInChildren<eng::ParticleSystem>(true)) particles->Play();
    return effect;
}

void FadeSprite(eng::SpriteRenderer& sprite, float alpha, float seconds, std::function<void()> done) {
    eng::Handle<eng::SpriteRenderer> target(&sprite);
    // The tween works through a handle because the sprite may be destroyed during the fade; reads
    // then give 1 and writes do nothing. The fade starts from the sprite's current alpha, and its
    // colour is left unchanged.
    auto get = [target]() -> float {
        const eng::SpriteRenderer* r = target.Get();
        return r ? r->color.a : 1.0f;
    };
    auto set = [target](float a) {
        if (eng::SpriteRenderer* r = target.Get()) r->color.a = a;
    };
    eng::Tween t = eng::Tweens::To(&sprite, get, set, alpha, seconds);
    if (done) t.OnComplete(std::move(done));
}

} // namespace PropContact
