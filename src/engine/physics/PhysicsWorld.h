#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class b2Body;
class b2World;

namespace eng {

class Collider2D;
class Component;
class Joint2D;
class Rigidbody2D;
struct RaycastHit2D;

/// The Box2D world of one scene, kept as the scene's extension: made with the scene's first body
/// and gone with the scene, so every scene load starts a fresh world. Gravity (0, -9.81), a 0.02 s
/// step with 8 velocity and 3 position iterations, sleeping on, forces cleared after each step.
/// Persistent objects carry no bodies.
///
/// A fixed step runs: bring bodies and fixtures up to date with their components, sync bodies
/// whose transform was moved by code (static and dynamic ones teleport, kinematic ones are steered
/// there by velocity), run queued and scheduled changes, Step, write moving bodies back to their
/// transforms (parents first), then hand the contacts collected during the step to the game. No
/// game code runs inside Box2D's step.
///
/// Bringing things up to date looks only at what changed: it returns at once when no transform
/// moved, nothing was switched on or off and no component changed since the last time, and skips
/// each collider whose transform (and everything above it) stands as it was. Box2D's user data are
/// handles, and no non-finite or huge value (pose, size, velocity, material) is handed to Box2D: it
/// is logged once naming the object and left out.
class PhysicsWorld : public Scene::Extension {
public:
    static constexpr float kGravity = -9.81f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of `scene`, made on first use.
    static PhysicsWorld& Of(Scene& scene);
    /// The world of the current engine's active scene, or null when there is no such scene.
    static PhysicsWorld* Active();

    /// One fixed step of Time::fixedDeltaTime (the engine's FixedStep phase calls it).
    void FixedStep();
    /// Makes, rebuilds and refilters bodies and fixtures for the components as they are now (no
    /// pose sync). Queries call it first, so a collider enabled a moment ago is found.
    void Refresh();
    /// True inside Box2D's step.
    bool IsLocked() const;
    /// Runs `fn` now, or right after the step when Box2D is locked.
    void Run(std::function<void()> fn);
    /// Runs `fn` before the Box2D step `stepsAhead` steps from now (1: the next step), after the sync.
    void Schedule(int stepsAhead, std::function<void()> fn);
    /// Steps taken so far.
    int64_t StepCount() const;
    /// Bodies in the Box2D world (tests and diagnostics).
    int BodyCount() const;
    b2World& Box2D();

    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask);
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, uint32_t mask);
    Collider2D* OverlapPoint(Vec2 point, uint32_t mask);

    // Called by the components (engine use).
    /// The world a physics component of `c`'s object joins, or null: none for templates, and none on
    /// persistent objects, which carry no bodies (logged once per component through `refused`).
    static PhysicsWorld* Join(Component& c, bool& refused);
    void Register(Rigidbody2D& rb);
    void Unregister(Rigidbody2D& rb);
    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void Register(Joint2D& j);
    void Unregister(Joint2D& j);
    void RemoveFixtures(Collider2D& c);
    void UpdateEnabled(Rigidbody2D& rb);
    void RemoveJoint(Joint2D& j);
    void Refilter(Collider2D& c);
    /// A component changed something the next refresh must look at (shape, filter, mass, a body
    /// or collider joining or leaving). Moves and activation changes are noticed without this.
    void MarkChanged();

private:
    void DestroyBody(b2Body* b);
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace eng
