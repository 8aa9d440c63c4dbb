#include "ShotPredictor.h"
#include "game/foundation/LevelContract.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/TableLookups.h"
#include "game/level/Enemy.h"
#include "game/level/ExplodeBox.h"
#include "game/level/ExplodeRange.h"
#include "game/level/BorkenBox.h"
#include "game/level/BrokenableBox.h"
#include "game/level/Treasure.h"
#include "engine/physics/BreakableSprite.h"
#include "game/level/BtnScript.h"
#include "game/level/MoveableBox.h"
#include "game/level/RopeSegment.h"

namespace levelcheck {
namespace {

// Ends a flight caught between close surfaces, where each leg uses up hardly any length.
constexpr int MaxBounces = 64;

// An unknown layer name gives 0, which excludes nothing from the mask and avoids a shift by a
// negative number.
uint32_t LayerBit(const char* name) {
    int layer = eng::Layers::NameToLayer(name);
    return layer >= 0 ? 1u << layer : 0u;
}

// What stops a bullet: solid colliders off the characters' layers (a living character's standing
// box never meets bullets, a ragdoll's parts neither).
bool Solid(const eng::Collider2D& c) {
    if (c.isTrigger()) return false;
    const uint32_t bit = 1u << c.gameObject().layer();
    return (bit & (LayerBit("Body") | LayerBit("BodyHitEnemy") | LayerBit("Bullet"))) == 0;
}

Enemy* CharacterOf(const eng::Collider2D& c) {
    if (!c.isTrigger() || c.gameObject().tag().find(LevelContract::TagEnemy) == std::string::npos) return nullptr;
    Enemy* e = c.gameObject().GetComponentInParent<Enemy>();
    return e && e->state != Enemy::EnemyState::Dead ? e : nullptr;
}

// The explosive box a collider belongs to, while it can still blow up.
ExplodeBox* LiveBoxOf(const eng::Collider2D& c) {
    ExplodeBox* box = c.gameObject().GetComponentInParent<ExplodeBox>();
    return box && !box->isExplose ? box : nullptr;
}

// The characters a box's blast reaches, with the boxes it sets off in turn (a blast sets off the
// boxes tagged "ExplodeBox" or "Timer" in its radius, not the acid box).
std::vector<Enemy*> BlastVictims(ExplodeBox& first) {
    std::vector<Enemy*> victims;
    std::vector<ExplodeBox*> boxes{&first};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const ExplodeRange* zone = boxes[i]->_explodeRange.Get();
        if (!zone) continue;
        for (eng::Collider2D* c : eng::Physics2D::OverlapCircleAll(zone->Centre(), zone->Radius())) {
            if (Enemy* e = CharacterOf(*c); e && std::find(victims.begin(), victims.end(), e) == victims.end())
                victims.push_back(e);
            const std::string& tag = c->gameObject().tag();
            const bool chains = tag.find(LevelContract::TagExplodeBox) != std::string::npos ||
                                tag.find(LevelContract::TagTimer) != std::string::npos;
            ExplodeBox* next = chains ? LiveBoxOf(*c) : nullptr;
            if (next && std::find(boxes.begin(), boxes.end(), next) == boxes.end()) boxes.push_back(next);
        }
    }
    return victims;
}

void AddOnce(std::vector<ShotPredictor::Flight::PropMet>& list, const std::string& name, float at, int bounces) {
    if (name.empty()) return;
    auto seen = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.name == name; });
    if (seen == list.end())
        list.push_back({name, at, bounces});
    else
        seen->distance = std::min(seen->distance, at);
}

// The weight a bullet knocks loose when it hits `c`: the hung weight itself, or the weight below
// a rope link (a rope holds one weight). Null when `c` holds nothing up.
MoveableBox* LooseWeightOf(const eng::Collider2D& c) {
    if (MoveableBox* box = c.gameObject().GetComponentInParent<MoveableBox>()) {
        const eng::GameObject* top = box->RopeTop.Get();
        return top && top->activeSelf() ? box : nullptr;
    }
    const RopeSegment* link = c.gameObject().GetComponent<RopeSegment>();
    const eng::GameObject* rope = c.gameObject().parent();
    if (!link || link->isCut || !rope) return nullptr;
    return rope->GetComponentInChildren<MoveableBox>();
}

// The characters a weight falling straight down from where it hangs lands on, before the first
// solid thing below it, and those in the blast of an explosive box it lands on.
std::vector<Enemy*> DropVictims(const MoveableBox& weight) {
    std::vector<Enemy*> victims;
    const eng::Vec3 at = weight.transform().position();
    for (float dx : {-0.4f, 0.0f, 0.4f}) {
        for (const eng::RaycastHit2D& h : eng::Physics2D::RaycastAll({at.x + dx, at.y}, {0, -1}, 40)) {
            if (h.collider->gameObject().GetComponentInParent<MoveableBox>() == &weight) continue;
            if (Enemy* e = CharacterOf(*h.collider)) {
                if (std::find(victims.begin(), victims.end(), e) == victims.end()) victims.push_back(e);
                continue;
            }
            if (!Solid(*h.collider) || h.collider->gameObject().GetComponent<RopeSegment>()) continue;
            // Falling more than a unit, the weight sets off the explosive box it lands on.
            if (ExplodeBox* box = LiveBoxOf(*h.collider); box && h.distance > 1)
                for (Enemy* e : BlastVictims(*box))
                    if (std::find(victims.begin(), victims.end(), e) == victims.end()) victims.push_back(e);
            break;
        }
    }
    return victims;
}

// The explosive box a switch sets off, while it can still blow up.
ExplodeBox* WiredBoxOf(const eng::Collider2D& c) {
    const BtnScript* button = c.gameObject().GetComponentInParent<BtnScript>();
    if (!button || button->click) return nullptr;
    const eng::GameObject* target = button->ExploseObj.Get();
    ExplodeBox* box = target ? target->GetComponent<ExplodeBox>() : nullptr;
    return box && !box->isExplose ? box : nullptr;
}

// A prop whose effect reaches past what the flight foresees: a switch not yet pressed, or a weight
// still hung (cut loose, it may land on a spring, a slope or another prop).
bool SetsPropGoing(const eng::Collider2D& c) {
    const BtnScript* button = c.gameObject().GetComponentInParent<BtnScript>();
    return (button && !button->click) || LooseWeightOf(c);
}

} // namespace

std::string ShotPredictor::PropOf(const eng::Collider2D& c) {
    const eng::GameObject* below = &c.gameObject();
    while (below->parent() && below->parent()->name() != "Level") below = below->parent();
    if (!below->parent()) return {};
    if (below->tag() == LevelContract::TagTerrain || below->GetComponentInChildren<Enemy>(true)) return {};
    return below->name();
}

ShotPredictor ShotPredictor::ForGunInHand() {
    const GameManager2* shared = GameManager2::Instance();
    const GunItem* gun = GunRowOrFallback(shared ? shared->CurrentGunId : 1);
    float radius = 0.08f;
    if (const eng::GameObject* bullet = eng::Resources::LoadTemplate("Prefabs/Bullet/Bullet"))
        if (const auto* circle = bullet->GetComponent<eng::CircleCollider2D>()) radius = circle->radius();
    if (!gun) return {50, radius};
    return {static_cast<float>(gun->Power) * gun->bblife, radius * gun->bbsize};
}

ShotPredictor::Flight ShotPredictor::Trace(const Aim& aim) const {
    Flight flight;
    eng::Vec2 p = aim.muzzle, d = aim.direction;
    float left = m_length, travelled = 0;
    std::vector<const BrokenableBox*> shattered;
    flight.path.push_back(p);
    for (int bounce = 0; bounce <= MaxBounces && left > 1e-3f; ++bounce) {
        const eng::Vec2 side{-d.y * m_radius, d.x * m_radius};
        const eng::Vec2 origins[3] = {p, p + side, p - side};
        float wall = left;
        eng::Vec2 normal;
        bool hitWall = false;
        const eng::Collider2D* wallCollider = nullptr;
        for (const eng::Vec2& o : origins)
            for (const eng::RaycastHit2D& h : eng::Physics2D::RaycastAll(o, d, left)) {
                if (!Solid(*h.collider)) continue;
                // A ray starting inside a wall (a side ray grazing a corner) is not a contact ahead.
                if (h.distance <= 1e-4f && eng::Vec2::Dot(h.normal, d) >= 0) continue;
                if (h.distance < wall) {
                    wall = h.distance;
                    normal = h.normal;
                    hitWall = true;
                    wallCollider = h.collider;
                }
                break;
            }
        for (const eng::Vec2& o : origins)
            for (const eng::RaycastHit2D& h : eng::Physics2D::RaycastAll(o, d, wall)) {
                if (h.distance < wall) AddOnce(flight.props, PropOf(*h.collider), travelled + h.distance, bounce);
                Enemy* e = CharacterOf(*h.collider);
                if (!e) continue;
                auto seen = std::find_if(flight.hits.begin(), flight.hits.end(), [&](const Hit& x) { return x.character == e; });
                float at = travelled + h.distance;
                if (seen == flight.hits.end())
                    flight.hits.push_back({at, e, e->ishostage, bounce, {}});
                else
                    seen->distance = std::min(seen->distance, at);
            }
        p = p + d * wall;
        travelled += wall;
        left -= wall;
        flight.path.push_back(p);
        if (!hitWall) break;
        const std::string prop = PropOf(*wallCollider);
        AddOnce(flight.props, prop, travelled, bounce);
        auto add = [&](const std::vector<Enemy*>& victims, const char* kind) {
            for (Enemy* e : victims)
                if (std::none_of(flight.hits.begin(), flight.hits.end(), [&](const Hit& x) { return x.character == e; }))
                    flight.hits.push_back({travelled, e, e->ishostage, bounce, prop.empty() ? kind : prop});
        };
        // An explosive box stops the bullet, and its blast takes whoever stands in its reach.
        if (ExplodeBox* box = LiveBoxOf(*wallCollider)) {
            add(BlastVictims(*box), "ExplodeBox");
            break;
        }
        const eng::GameObject& wallObject = wallCollider->gameObject();
        // A crate counts once, however often the flight turns off it.
        if (const BrokenableBox* crate = wallObject.GetComponentInParent<BrokenableBox>();
            crate && crate->_breakable && !crate->_breakable->IsShattered() &&
            std::find(shattered.begin(), shattered.end(), crate) == shattered.end()) {
            shattered.push_back(crate);
            ++flight.propsSet;
        }
        if (const BorkenBox* wood = wallObject.GetComponentInParent<BorkenBox>(); wood && !wood->isBroken) {
            ++flight.propsSet;
            break;
        }
        if (wallObject.GetComponentInParent<Treasure>()) break;
        // A switch wired to a box sets it off; a cut rope drops its weight. The bullet goes on.
        if (ExplodeBox* wired = WiredBoxOf(*wallCollider)) add(BlastVictims(*wired), "Switch");
        if (MoveableBox* weight = LooseWeightOf(*wallCollider)) add(DropVictims(*weight), "Rope");
        if (SetsPropGoing(*wallCollider)) ++flight.propsSet;
        d = eng::Vec2::Reflect(d, normal).Normalized();
        p = p + normal * 1e-3f;
    }
    std::sort(flight.hits.begin(), flight.hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    std::sort(flight.props.begin(), flight.props.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return flight;
}

} // namespace levelcheck
