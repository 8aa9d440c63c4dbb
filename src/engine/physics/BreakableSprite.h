#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;

/// One convex piece of a breakable sprite, in the sprite object's local units, with the texture
/// coordinates the drawing needs (0..1 over `bounds`).
struct SpriteFragment {
    std::vector<Vec2> vertices; // counter-clockwise, at most 8
    std::vector<Vec2> uvs;      // one per vertex
    Vec2 uvMin, uvMax;          // the piece's rectangle in texture coordinates
    Vec2 centroid;
};

/// A sprite that shatters. When created it cuts `outline` (local units) into convex fragments of at
/// most 8 vertices on a `columns` × `rows` grid. Shatter() makes one dynamic body per fragment beside
/// the original (same parent, pose, layer and tag), carrying the original body's velocity, then
/// deactivates the original. A push given to Shatter acts one step after the fragments appear.
class BreakableSprite : public Component {
public:
    const std::vector<SpriteFragment>& fragments() const { return m_fragments; }
    /// The fragment objects made by Shatter, in fragment order (for drawing them).
    const std::vector<Handle<GameObject>>& fragmentObjects() const { return m_fragmentObjects; }
    bool IsShattered() const { return m_shattered; }

    /// Breaks the sprite; a second call does nothing.
    void Shatter();
    /// Breaks it and pushes each fragment away from `point` (world) with `force` for one step.
    void Shatter(Vec2 point, float force);

private:
    friend void RegisterPhysicsTypes();
    void Awake() override;
    void Cut();

    std::vector<Vec2> m_outline;
    /// Texture rectangle in local units (min corner, size); zero size means the outline's bounds.
    Vec2 m_boundsMin, m_boundsSize;
    int m_columns = 3;
    int m_rows = 3;
    float m_density = 1;

    std::vector<SpriteFragment> m_fragments;
    std::vector<Handle<GameObject>> m_fragmentObjects;
    bool m_shattered = false;
};

} // namespace eng
