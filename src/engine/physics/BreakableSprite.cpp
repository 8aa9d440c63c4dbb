/*
 * Cuts an outline into small convex pieces once, at Awake, and later swaps the object for one new
 * body per piece. Cut fills m_fragments in local units; Shatter reads that list and gives each new
 * object the original's local pose, so the vertices need no conversion. A push is queued on the
 * physics world instead of applied directly, because the new bodies are not built yet when Shatter
 * returns.
 */
#include "engine/physics/BreakableSprite.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonTools.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void BreakableSprite::Awake() { Cut(); }

void BreakableSprite::Cut() {
    m_fragments.clear();
    // The list is already cleared here, so a later Shatter makes no pieces but still deactivates
    // the original.
    if (m_outline.size() < 3) {
        Log::Error("BreakableSprite on '", gameObject().name(), "' has no outline to break");
        return;
    }
    Vec2 lo = m_outline[0], hi = m_outline[0];
    for (Vec2 v : m_outline) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    Vec2 uvLo = lo, uvSize = hi - lo;
    // Both sizes must be positive to replace the outline's bounds. An outline from x = -1 to 1
    // with bounds starting at -2 and 4 wide gets u from 0.25 to 0.75.
    if (m_boundsSize.x > 0 && m_boundsSize.y > 0) uvLo = m_boundsMin, uvSize = m_boundsSize;
    int cols = std::max(m_columns, 1), rows = std::max(m_rows, 1);
    Vec2 cell = {(hi.x - lo.x) / cols, (hi.y - lo.y) / rows};
    // Slivers below a thousandth of a cell are dropped: with 1 × 1 cells, anything under 0.001.
    float minArea = (cell.x * cell.y) * 1e-3f;
    // The outline may be concave, so it is split into convex pieces first; clipping those by
    // half-planes keeps them convex.
    for (auto& piece : PolygonTools::ConvexDecompose(m_outline, 8)) {
        for (int cx = 0; cx < cols; ++cx)
            for (int cy = 0; cy < rows; ++cy) {
                Vec2 a = lo + Vec2{cell.x * cx, cell.y * cy}, b = a + cell;
                // The cell's four sides as left-hand half-planes of a counter-clockwise square.
                auto p = PolygonTools::ClipLeft(piece, {a.x, a.y}, {b.x, a.y});
                p = PolygonTools::ClipLeft(p, {b.x, a.y}, {b.x, b.y});
                p = PolygonTools::ClipLeft(p, {b.x, b.y}, {a.x, b.y});
                p = PolygonTools::ClipLeft(p, {a.x, b.y}, {a.x, a.y});
                p = PolygonTools::Simplify(p);
                if (p.size() < 3 || PolygonTools::SignedArea(p) < minArea) continue;
                // Each of the four clips can add a vertex, so a piece of 8 may grow to 12 and need
                // splitting again.
                for (auto& part : PolygonTools::SplitConvex(p, 8)) {
                    SpriteFragment f;
                    f.vertices = part;
                    f.centroid = PolygonTools::Centroid(part);
                    f.uvMin = {1e30f, 1e30f};
                    f.uvMax = {-1e30f, -1e30f};
                    for (Vec2 v : part) {
                        Vec2 uv = {(v.x - uvLo.x) / uvSize.x, (v.y - uvLo.y) / uvSize.y};
                        f.uvs.push_back(uv);
                        f.uvMin = {std::min(f.uvMin.x, uv.x), std::min(f.uvMin.y, uv.y)};
                        f.uvMax = {std::max(f.uvMax.x, uv.x), std::max(f.uvMax.y, uv.y)};
                    }
                    m_fragments.push_back(std::move(f));
                }
            }
    }
}

void BreakableSprite::Shatter() { Shatter({}, 0); }

void BreakableSprite::Shatter(Vec2 point, float force) {
    // The flag is set only after these checks, so a call made while the object has no scene does
    // not use up the one break.
    if (m_shattered || IsDestroyed() || !gameObject().scene()) return;
    m_shattered = true;
    GameObject& original = gameObject();
    Rigidbody2D* body = original.GetComponent<Rigidbody2D>();
    Vec2 velocity = body ? body->linearVelocity() : Vec2{};
    Transform& t = original.transform();
    for (size_t i = 0; i < m_fragments.size(); ++i) {
        GameObject* piece = CreateObject(original.name() + "_fragment" + std::to_string(i), original.parent(), false);
        piece->SetLayer(original.layer());
        piece->SetTag(original.tag());
        piece->transform().SetLocalPosition(t.localPosition());
        piece->transform().SetLocalEulerAngles(t.localEulerAngles());
        piece->transform().SetLocalScale(t.localScale());
        auto* rb = piece->AddComponent<Rigidbody2D>();
        rb->SetLinearVelocity(velocity);
        auto* shape = piece->AddComponent<PolygonCollider2D>();
        shape->SetPoints(m_fragments[i].vertices);
        shape->SetDensity(m_density);
        // Switched on last, once pose, velocity and shape are set.
        piece->SetActive(true);
        m_fragmentObjects.emplace_back(piece);
    }
    original.SetActive(false);
    // A zero or non-finite push is skipped, but the sprite stays broken.
    if (force == 0 || !IsFinite(point) || !std::isfinite(force) || !original.scene()) return;
    // The bodies appear at the next step; the push acts in the step after that.
    std::vector<Handle<Rigidbody2D>> bodies;
    for (auto& h : m_fragmentObjects)
        if (GameObject* g = h.Get()) bodies.emplace_back(g->GetComponent<Rigidbody2D>());
    PhysicsWorld::Of(*original.scene()).Schedule(2, [bodies, point, force] {
        // Handles let a fragment destroyed in the meantime be skipped. Distance does not weaken
        // the push: a body at (3, 0), point (1, 0) and force 10 give (10, 0).
        for (auto& h : bodies)
            if (Rigidbody2D* rb = h.Get()) rb->AddForce((rb->position() - point).Normalized() * force);
    });
}

} // namespace eng
