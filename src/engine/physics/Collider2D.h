#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

/// Base of the 2D colliders. A collider becomes fixtures of the nearest Rigidbody2D on its object or
/// an ancestor; with none, of a static body of its own that follows its transform. The collider's
/// object layer gives the category bit 1 << layer (layers 0..15) and, unless overridden, the mask
/// from the LayerMatrix. Disabling the component (or its object) removes the fixtures, so it also
/// leaves queries; enabling builds them again. Moved or turned on its body, a collider keeps its
/// fixtures (the shapes move with it); they are rebuilt when the scale, the shape or the body
/// changes, and a pair that still touches after a rebuild hears neither an exit nor a new enter.
class Collider2D : public Component {
public:
    Collider2D() = default;
    ~Collider2D() override;

    /// A trigger reports overlaps (OnTriggerEnter2D) and is not solid.
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool on);
    float friction() const { return m_friction; }
    void SetFriction(float f);
    /// Restitution 0..1.
    float bounciness() const { return m_bounciness; }
    void SetBounciness(float b);
    /// Mass per square unit, for the body's mass.
    float density() const { return m_density; }
    void SetDensity(float d);
    /// Shape offset in the object's local space.
    Vec2 offset() const { return m_offset; }
    void SetOffset(Vec2 o);
    /// Layers this collider collides with, instead of the matrix row of its layer (bit n = layer n).
    void SetMaskOverride(uint32_t mask);
    void ClearMaskOverride();
    std::optional<uint32_t> maskOverride() const { return m_maskOverride; }

    /// The Rigidbody2D whose fixtures this collider makes, or null (own static body or none yet).
    Rigidbody2D* attachedRigidbody() const;
    /// `p` when it lies inside, else the nearest point of the collider's surface (world units).
    Vec2 ClosestPoint(Vec2 p) const;
    /// True when the world point lies inside the collider.
    bool OverlapPoint(Vec2 p) const;
    /// Number of Box2D fixtures now built for this collider (a capsule makes 3, an edge one per segment).
    int FixtureCount() const { return static_cast<int>(m_rt->fixtures.size()); }

protected:
    /// Geometry changed: the fixtures are rebuilt at the next step or query.
    void MarkShapeDirty();
    /// Appends the shapes in collider-local coordinates mapped into body space by `toBody`.
    virtual void BuildShapes(const Affine2& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;

private:
    friend class PhysicsWorld;
    friend void RegisterPhysicsTypes();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool m_isTrigger = false;
    float m_friction = 0.4f;
    float m_bounciness = 0;
    float m_density = 1;
    Vec2 m_offset;
    std::optional<uint32_t> m_maskOverride;

    struct Runtime {
        PhysicsWorld* world = nullptr;
        std::vector<b2Fixture*> fixtures;
        b2Body* body = nullptr;      // the body the fixtures are on
        b2Body* ownBody = nullptr;   // a static body of its own when no Rigidbody2D is above
        Rigidbody2D* rigidbody = nullptr; // kept by the world: cleared when that body leaves it
        Affine2 toBody;              // collider-local -> body-local when the fixtures were built
        std::vector<uint64_t> chain; // instance ids of the object and its ancestors when attachment was resolved
        uint32_t bodyEpoch = 0;
        uint32_t seenVersion = 0;    // its transform's WorldVersion when the fixtures were last checked
        uint64_t seenStructure = 0;  // and the object structure's version then
        uint64_t serial = 0;         // creation order of the current fixtures
        int layer = -1;
        bool shapeDirty = true;
        bool filterDirty = false;
        bool refused = false;
        Vec2 syncedPos;              // own static body: transform pose at the last sync
        Vec2 syncedAxis;
    };
    std::unique_ptr<Runtime> m_rt = std::make_unique<Runtime>(); // what the world keeps; never part of a copy
};

} // namespace eng
