/*
 * Describes the physics components to the TypeRegistry, so content can be read into them by key.
 * Two generic lambdas add the fields that the colliders share and those that the joints share;
 * each type then adds its own. Plain fields are bound by member pointer, while keys that need
 * parsing or a setter supply a reader and a copier. Values land in the components only, and
 * PhysicsWorld turns them into Box2D objects later.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BreakableSprite.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

// Joint2D befriends this function by name, which is what lets the member pointers below reach its
// private fields.
void RegisterPhysicsTypes() {
    auto& r = TypeRegistry::Global();
    // Rigidbody2D is the first type registered below, so finding it means an earlier call already
    // got this far.
    if (r.Find("Rigidbody2D")) return;
    // Content names physics layers ("layer": "Bullet"); the matrix file gives those names.
    LayerMatrix::Global();

    // "mask": a bit mask, or a list of layer names or indices; null keeps the layer matrix.
    auto colliderFields = []<class T>(TypeBuilder<T>& b) {
        // These writes bypass any setter and are not range-checked here; PhysicsWorld::Refresh
        // tests density, friction and bounciness before building fixtures.
        b.template Field<bool>("isTrigger", &Collider2D::m_isTrigger)
            .template Field<float>("friction", &Collider2D::m_friction)
            .template Field<float>("bounciness", &Collider2D::m_bounciness)
            .template Field<float>("density", &Collider2D::m_density)
            .template Field<Vec2>("offset", &Collider2D::m_offset)
            .Custom("mask", [](T& c, const nlohmann::json& j, LoadContext& ctx) {
                // With no override, Refilter takes the mask from the collider's layer.
                if (j.is_null()) {
                    c.m_maskOverride.reset();
                    return;
                }
                // Taken as raw bits, not as a layer index: 12 means layers 2 and 3, while [12]
                // means layer 12. Refilter keeps the low 16 bits.
                if (j.is_number_integer()) {
                    c.m_maskOverride = j.get<uint32_t>();
                    return;
                }
                if (!j.is_array()) ctx.Fail("expected a bit mask or a list of layers");
                // An empty list stores a mask of 0, which collides with nothing, unlike null.
                uint32_t bits = 0;
                for (auto& l : j) {
                    // An entry that is neither an integer nor a string becomes -1, so the range
                    // check below rejects it.
                    int layer = l.is_number_integer() ? l.get<int>()
                                : l.is_string()       ? Layers::NameToLayer(l.get<std::string>())
                                                      : -1;
                    if (layer < 0 || layer > 31) ctx.Fail("unknown layer " + l.dump());
                    // The range check keeps the shift inside 32 bits. [0, 12] gives 1 | 4096 =
                    // 4097, and a repeated layer changes nothing.
                    bits |= 1u << layer;
                }
                c.m_maskOverride = bits;
            },
                    [](const T& from, T& to) { to.m_maskOverride = from.m_maskOverride; });
    };
    auto jointFields = []<class T>(TypeBuilder<T>& b) {
        // Loading connectedAnchor does not switch autoConfigureConnectedAnchor off as
        // SetConnectedAnchor does, so content must also set that to false for the anchor to count.
        b.template Field<Handle<Rigidbody2D>>("connectedBody", &Joint2D::m_connectedBody)
            .template Field<Vec2>("anchor", &Joint2D::m_anchor)
            .template Field<Vec2>("connectedAnchor", &Joint2D::m_connectedAnchor)
            .template Field<bool>("autoConfigureConnectedAnchor", &Joint2D::m_autoConfigureConnectedAnchor)
            .template Field<bool>("enableCollision", &Joint2D::m_enableCollision);
    };
    // Both velocities are starting values, handed over when Refresh makes the body;
    // angularVelocity is in degrees per second, so 180 becomes Pi radians. A mass above 0 replaces
    // the one computed from density, on dynamic bodies only.
    r.Register<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::m_bodyType)
        .Field("gravityScale", &Rigidbody2D::m_gravityScale)
        .Field("mass", &Rigidbody2D::m_mass)
        .Field("velocity", &Rigidbody2D::m_linearVelocity)
        .Field("angularVelocity", &Rigidbody2D::m_angularVelocity)
        .Field("fixedRotation", &Rigidbody2D::m_fixedRotation)
        .Field("bullet", &Rigidbody2D::m_bullet)
        .Field("simulated", &Rigidbody2D::m_simulated);

    // The builder is named because colliderFields takes it by non-const reference and deduces the
    // collider type from it.
    auto circle = r.Register<CircleCollider2D>("CircleCollider2D");
    colliderFields(circle);
    circle.Field("radius", &CircleCollider2D::m_radius);
    auto box = r.Register<BoxCollider2D>("BoxCollider2D");
    colliderFields(box);
    box.Field("size", &BoxCollider2D::m_size);
    auto capsule = r.Register<CapsuleCollider2D>("CapsuleCollider2D");
    colliderFields(capsule);
    capsule.Field("size", &CapsuleCollider2D::m_size).Field("direction", &CapsuleCollider2D::m_direction);
    auto polygon = r.Register<PolygonCollider2D>("PolygonCollider2D");
    colliderFields(polygon);
    // Loading and copying both go through SetPoints, whereas edge and chain points are written
    // straight to their members.
    polygon.Custom(
        "points",
        [](PolygonCollider2D& c, const nlohmann::json& j, LoadContext& ctx) {
            std::vector<Vec2> p;
            FieldCodec<std::vector<Vec2>>::Read(j, p, ctx);
            c.SetPoints(std::move(p));
        },
        [](const PolygonCollider2D& from, PolygonCollider2D& to) { to.SetPoints(from.points()); });
    auto edge = r.Register<EdgeCollider2D>("EdgeCollider2D");
    colliderFields(edge);
    edge.Field("points", &EdgeCollider2D::m_points);
    auto chain = r.Register<ChainCollider2D>("ChainCollider2D");
    colliderFields(chain);
    chain.Field("points", &ChainCollider2D::m_points).Field("loop", &ChainCollider2D::m_loop);

    auto hinge = r.Register<HingeJoint2D>("HingeJoint2D");
    jointFields(hinge);
    hinge.Field("useLimits", &HingeJoint2D::m_useLimits)
        .Field("lowerAngle", &HingeJoint2D::m_lowerAngle)
        .Field("upperAngle", &HingeJoint2D::m_upperAngle);
    auto distance = r.Register<DistanceJoint2D>("DistanceJoint2D");
    jointFields(distance);
    distance.Field("distance", &DistanceJoint2D::m_distance)
        .Field("minDistance", &DistanceJoint2D::m_minDistance)
        .Field("maxDistance", &DistanceJoint2D::m_maxDistance)
        .Field("autoConfigureDistance", &DistanceJoint2D::m_autoConfigureDistance);
    auto fixed = r.Register<FixedJoint2D>("FixedJoint2D");
    jointFields(fixed);

    // Not passed through colliderFields, so density here is this component's own member.
    r.Register<BreakableSprite>("BreakableSprite")
        .Field("outline", &BreakableSprite::m_outline)
        .Field("boundsMin", &BreakableSprite::m_boundsMin)
        .Field("boundsSize", &BreakableSprite::m_boundsSize)
        .Field("columns", &BreakableSprite::m_columns)
        .Field("rows", &BreakableSprite::m_rows)
        .Field("density", &BreakableSprite::m_density);
}

} // namespace eng
