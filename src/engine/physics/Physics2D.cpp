/*
 * Forwards each static query to the active scene's physics world and returns its answer unchanged.
 * PhysicsWorld::Active gives null when no engine is current or no scene is active, and the query
 * then reports an empty result. With an active scene, a query may be what first makes its world.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    PhysicsWorld* w = PhysicsWorld::Active();
    return w ? w->Raycast(origin, direction, distance, mask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    PhysicsWorld* w = PhysicsWorld::Active();
    return w ? w->RaycastAll(origin, direction, distance, mask) : std::vector<RaycastHit2D>{};
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 centre, float radius, uint32_t mask) {
    PhysicsWorld* w = PhysicsWorld::Active();
    return w ? w->OverlapCircleAll(centre, radius, mask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t mask) {
    PhysicsWorld* w = PhysicsWorld::Active();
    return w ? w->OverlapPoint(point, mask) : nullptr;
}

} // namespace eng
