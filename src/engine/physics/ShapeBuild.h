#pragma once
// Engine-internal bridge to Box2D: conversions and shape construction. Never included by headers
// that game code sees.
#include <memory>
#include <vector>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

/// Beyond this Box2D's float arithmetic loses all precision or overflows (its bounding boxes, masses).
constexpr float kMaxBox2DValue = 1e6f;
/// What may be handed to Box2D: finite and within kMaxBox2DValue.
inline bool Box2DSafe(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxBox2DValue; }
inline bool Box2DSafe(Vec2 v) { return Box2DSafe(v.x) && Box2DSafe(v.y); }

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}

/// Fills the bodies and local anchors common to every joint definition (anchors in world space).
template <class Def> void LinkBodies(Def& d, b2Body* a, b2Body* b, Vec2 anchorA, Vec2 anchorB, bool collide) {
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = a->GetLocalPoint(ToB2(anchorA));
    d.localAnchorB = b->GetLocalPoint(ToB2(anchorB));
    d.collideConnected = collide;
}

using ShapeList = std::vector<std::unique_ptr<b2Shape>>;

/// Shape builders for colliders: points are collider-local and mapped to body space by `toBody`.
/// Degenerate input is skipped (Box2D would assert on it or silently replace it by a box).
struct ShapeBuild {
    /// True when a builder dropped a shape since the last call for a non-finite or huge value (not
    /// for a merely degenerate one), so the caller can say so naming the object.
    static bool TakeRejected();
    static float RadiusScale(const Affine2& toBody);
    static void Circle(const Affine2& toBody, Vec2 centre, float radius, ShapeList& out);
    /// A convex polygon (any winding); mirrored mappings are rewound counter-clockwise.
    static void ConvexPolygon(const Affine2& toBody, const std::vector<Vec2>& points, ShapeList& out);
    static void Edge(const Affine2& toBody, Vec2 a, Vec2 b, ShapeList& out);
    static void Chain(const Affine2& toBody, const std::vector<Vec2>& points, bool loop, ShapeList& out);
};

} // namespace eng
