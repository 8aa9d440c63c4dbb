#pragma once
#include <array>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

/// One point of a solid contact, in world units.
struct ContactPoint2D {
    Vec2 point;
    /// Unit normal from the other collider toward the receiver (landing on the ground gives (0, 1)).
    Vec2 normal;
    /// Negative when the shapes overlap.
    float separation = 0;
};

/// A solid contact as one receiver sees it, handed to OnCollisionEnter2D/OnCollisionExit2D after the
/// physics step. Pointers are valid for the duration of the call only; keep Handles if needed later.
struct Collision2D {
    /// The other side's collider, body (null for a collider without a Rigidbody2D) and object.
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    /// The receiver's own collider and body.
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    /// Contact points (0 on exit; 1 or 2 on enter).
    int pointCount = 0;
    std::array<ContactPoint2D, 2> contacts{};
    /// Same as contacts[0].normal when there are points.
    Vec2 normal;
    /// The other side's velocity minus the receiver's at the first contact point, at the moment the
    /// contact began (before the solver reacted to it).
    Vec2 relativeVelocity;

    const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

} // namespace eng
