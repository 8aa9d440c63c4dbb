/*
 * Builds and draws a piece of ground: a filled outline with a textured band along its edge. Render
 * resolves the materials into layers each frame and compares them with the cached ones, and
 * BuildFill and BuildEdge run again only when the shape or a layer's look has changed. Geometry is
 * kept in the object's own units and mapped to pixels when drawn. The finished layers go through
 * the renderer's picture cache under an id that must change whenever the drawn result would, or
 * are drawn directly when that cache declines.
 */
#include "engine/render/PathTerrain.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Material.h"
#include "engine/render/PictureTextures.h"
#include "engine/render/PolygonClip.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tessellation.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
// More texture repeats than this in one terrain piece is a content slip (a tiling of 1000): the
// piece is filled flat instead of cut into millions of triangles.
constexpr double kMaxCells = 20000;
} // namespace

// Triangulates the ring, then cuts the triangles along the grid of texture repeats. The picture
// may be just a part of its texture, so sampling cannot wrap around; each piece therefore lies in
// one repeat and has its own vertices. Fewer than three points give empty geometry.
PathTerrain::Geometry PathTerrain::BuildFill(const std::vector<Vec2>& ring, const Texture* texture, PixelRect rect,
                                             Vec2 tiling) {
    Geometry g;
    std::vector<int> tris;
    if (ring.size() < 3) return g;
    TriangulatePolygon(ring, tris);
    Vec2 lo = ring[0], hi = ring[0];
    for (Vec2 p : ring) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Upper estimate from the bounding box, with one extra cell per axis for partial ones: 10 by 4
    // units at tiling 2 gives 21 * 9 = 189. It is computed in double and checked before any cell
    // is cut.
    double cells = (static_cast<double>(hi.x - lo.x) * tiling.x + 1) * (static_cast<double>(hi.y - lo.y) * tiling.y + 1);
    if (texture && cells > kMaxCells) {
        Log::WarnOnce("terrain-cells", "terrain texture repeats ", cells, " times; filled without the texture");
        texture = nullptr;
    }
    // A flat fill needs no cutting, so it shares the ring's points and leaves the texture
    // coordinates at zero.
    if (!texture) {
        g.positions = ring;
        g.uvs.assign(ring.size(), Vec2{});
        g.indices = std::move(tris);
        return g;
    }
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vec2 tri[3] = {ring[tris[t]], ring[tris[t + 1]], ring[tris[t + 2]]};
        Vec2 tlo{std::min({tri[0].x, tri[1].x, tri[2].x}), std::min({tri[0].y, tri[1].y, tri[2].y})};
        Vec2 thi{std::max({tri[0].x, tri[1].x, tri[2].x}), std::max({tri[0].y, tri[1].y, tri[2].y})};
        // Range of cells the triangle's bounds touch: x from 0.3 to 1.2 at tiling 2 gives
        // floor(0.6) = 0 and ceil(2.4) = 3, so columns 0 to 2. Cells count from the object's
        // origin, which makes the pattern run on unbroken between triangles.
        int i0 = static_cast<int>(std::floor(tlo.x * tiling.x)), i1 = static_cast<int>(std::ceil(thi.x * tiling.x));
        int j0 = static_cast<int>(std::floor(tlo.y * tiling.y)), j1 = static_cast<int>(std::ceil(thi.y * tiling.y));
        for (int j = j0; j < j1; ++j)
            for (int i = i0; i < i1; ++i) {
                Vec2 cmin{i / tiling.x, j / tiling.y}, cmax{(i + 1) / tiling.x, (j + 1) / tiling.y};
                std::vector<Vec2> piece = ClipToRect(tri, cmin, cmax);
                // The bounds also cover cells that the triangle itself misses.
                if (piece.empty()) continue;
                int base = static_cast<int>(g.positions.size());
                for (Vec2 p : piece) {
                    g.positions.push_back(p);
                    // Position within the cell, as a fraction of one repeat. The clamp stops
                    // rounding from reaching past the picture's rectangle into neighbouring
                    // pixels.
                    g.uvs.push_back(TexCoordInRect(*texture, rect, {Clamp01(p.x * tiling.x - i), Clamp01(p.y * tiling.y - j)}));
                }
                // A fan from the first corner is enough, as a triangle clipped to a rectangle is
                // convex.
                for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k)
                    g.indices.insert(g.indices.end(), {base, base + k, base + k + 1});
            }
    }
    return g;
}

// Lays a band of `width` along the outline, with u running along it and v across. The outline
// becomes strip points with extra ones at the texture repeats, LineStrip joins the bends, and the
// result is taken apart into separate quads so each can have its own u range.
PathTerrain::Geometry PathTerrain::BuildEdge(const std::vector<Vec2>& input, bool closed, float width,
                                             const Texture* texture, PixelRect rect, Vec2 tiling) {
    Geometry g;
    std::vector<Vec2> outline;
    // Near-repeats must go before the strip is built: Append skips repeated points, and the quads
    // below count on exactly two vertices for each point.
    for (Vec2 p : input)
        if (outline.empty() || !Vec2::Approximately(outline.back(), p)) outline.push_back(p);
    if (closed && outline.size() > 2 && Vec2::Approximately(outline.front(), outline.back())) outline.pop_back();
    if (outline.size() < 2 || !(width > 0)) return g;
    // Two points enclose nothing, so they are drawn as an open line.
    if (closed && outline.size() < 3) closed = false;

    // The texture's top row goes on the outer (closed) or upper (open) side.
    bool topOnLeft;
    if (closed) {
        // A clockwise ring has its outside on the left.
        topOnLeft = SignedArea2(outline) < 0;
    } else {
        float up = 0;
        // The steps add up to last x minus first x, so only the overall direction counts: a line
        // from (0, 0) to (5, 2) gives 5, and its left side is the upper one.
        for (size_t i = 0; i + 1 < outline.size(); ++i) up += outline[i + 1].x - outline[i].x; // left normal's y
        topOnLeft = up > 0;
    }

    // Cut every segment where the texture repeats, so each quad stays inside one repeat.
    float repeat = texture ? tiling.x : 0;
    std::vector<StripPoint> pts;
    float run = 0;
    size_t segments = closed ? outline.size() : outline.size() - 1;
    for (size_t s = 0; s < segments; ++s) {
        // The modulo leads a closed outline's last segment back to the first point.
        Vec2 a = outline[s], b = outline[(s + 1) % outline.size()];
        float len = Vec2::Distance(a, b);
        pts.push_back({a, width, Color::White(), run * repeat});
        if (repeat > 0) {
            double u0 = run * repeat, u1 = (run + len) * repeat;
            if (u1 - u0 > kMaxCells) {
                Log::WarnOnce("terrain-edge-cells", "terrain edge texture repeats too often; drawn without it");
                // Without a texture `repeat` is 0, so the second call skips this branch and cannot
                // recurse again.
                return BuildEdge(input, closed, width, nullptr, rect, tiling);
            }
            // Visits the whole numbers strictly inside the segment: u from 1.5 to 4 is cut at 2
            // and 3, which lie at f = 0.2 and 0.6. The 4 is left out because the next corner
            // already stands there.
            for (double k = std::floor(u0) + 1; k < u1 - 1e-4; k += 1) {
                float f = static_cast<float>((k - u0) / (u1 - u0));
                // Not so near a corner that the strip would merge the two.
                if (f * len > 1e-4f && (1 - f) * len > 1e-4f) pts.push_back({Vec2::Lerp(a, b, f), width, Color::White(), static_cast<float>(k)});
            }
        }
        run += len;
    }
    if (!closed) pts.push_back({outline.back(), width, Color::White(), run * repeat});
    float endU = run * repeat; // where a closed strip's last segment ends

    LineStrip strip;
    strip.Append(pts, closed);
    if (!texture) {
        for (const RenderVertex& v : strip.vertices) g.positions.push_back(v.position);
        g.uvs.assign(g.positions.size(), Vec2{});
        g.indices = strip.indices;
        return g;
    }
    // One quad per piece with its own corners, its u taken back into 0..1 of its repeat.
    size_t n = pts.size();
    // A closed strip has one more quad, from the last point back to the first.
    size_t quads = closed ? n : n - 1;
    for (size_t q = 0; q < quads; ++q) {
        // Point i owns vertices 2i on the left and 2i + 1 on the right.
        size_t a = 2 * q, b = 2 * ((q + 1) % n);
        // The first point carries u = 0, so the closing quad takes its end from `endU`; otherwise
        // its texture would run backwards through all the repeats.
        float u0 = strip.vertices[a].uv.x, u1 = closed && q + 1 == n ? endU : strip.vertices[b].uv.x;
        // The repeat this quad lies in. The small tolerance makes a start of 2.99999 count as
        // repeat 3, not 2, and the clamp below then brings its u to 0.
        float k = std::floor(std::min(u0, u1) + 1e-4f);
        int base = static_cast<int>(g.positions.size());
        const size_t corners[4] = {a, a + 1, b + 1, b};
        const float us[4] = {u0, u0, u1, u1};
        for (int c = 0; c < 4; ++c) {
            const RenderVertex& v = strip.vertices[corners[c]];
            float across = topOnLeft ? 1 - v.uv.y : v.uv.y; // 1 at the top row
            g.positions.push_back(v.position);
            g.uvs.push_back(TexCoordInRect(*texture, rect, {Clamp01(us[c] - k), across}));
        }
        g.indices.insert(g.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return g;
}

// Fills `out` from the material at `path`. On false the layer has no material or texture and a
// tiling of 1, and Render falls back to the component's own colours. A material without a usable
// sprite still succeeds and gives a flat layer in its tint.
bool PathTerrain::Resolve(RenderSystem* system, const std::string& path, Layer& out) const {
    out = {};
    out.tiling = {1, 1};
    if (path.empty()) return false;
    out.material = Resources::Load<Material>(path);
    if (!out.material) return false;
    out.tiling = out.material->tiling;
    if (const Sprite* s = out.material->texture.Get(); s && system) out.texture = system->SpriteTexture(*s, out.rect);
    return true;
}

// The tint goes into the vertices here and not into the cached geometry, so a colour change needs
// no rebuild.
void PathTerrain::DrawLayer(Renderer& renderer, const Layer& layer, const Affine2& toPixels, Color tint) {
    const Geometry& g = layer.geometry;
    if (g.indices.empty()) return;
    std::vector<RenderVertex> verts(g.positions.size());
    for (size_t i = 0; i < verts.size(); ++i) verts[i] = {toPixels.Apply(g.positions[i]), tint, g.uvs[i]};
    renderer.DrawGeometry(verts, g.indices, layer.texture);
}

void PathTerrain::Render(const RenderContext& ctx) {
    Cache& c = *m_cache;
    // At least one layer, so a closed shape without fill materials is still filled with fillColor.
    std::vector<Layer> fills(std::max<size_t>(1, fillMaterials.size()));
    for (size_t i = 0; i < fillMaterials.size(); ++i) Resolve(ctx.system, fillMaterials[i], fills[i]);
    Layer edge;
    Resolve(ctx.system, terrainMaterial, edge);

    // Compares just what the geometry is built from; the tint is left out and checked separately
    // below.
    auto sameLook = [](const Layer& a, const Layer& b) {
        return a.texture == b.texture && a.rect == b.rect && a.tiling == b.tiling;
    };
    bool same = c.valid && c.points == points && c.closed == closed && c.edgeWidth == edgeWidth &&
                c.fills.size() == fills.size() && sameLook(c.edge, edge);
    for (size_t i = 0; same && i < fills.size(); ++i) same = sameLook(c.fills[i], fills[i]);
    if (same) {
        // Materials may have been swapped for ones that look the same: keep their tints current.
        for (size_t i = 0; i < fills.size(); ++i) c.fills[i].material = fills[i].material;
        c.edge.material = edge.material;
    } else {
        c.points = points;
        c.closed = closed;
        c.edgeWidth = edgeWidth;
        // An open path has no inside: its fill layers keep empty geometry, which DrawLayer skips.
        for (Layer& f : fills)
            if (closed) f.geometry = BuildFill(points, f.texture, f.rect, f.tiling);
        edge.geometry = BuildEdge(points, closed, edgeWidth, edge.texture, edge.rect, edge.tiling);
        c.fills = std::move(fills);
        c.edge = std::move(edge);
        c.valid = true;
    }
    std::vector<Color> tints;
    for (const Layer& f : c.fills) tints.push_back(f.material ? f.material->color : fillColor);
    // The edge's tint goes last, where drawAll looks for it.
    tints.push_back(c.edge.material ? c.edge.material->color : edgeColor);
    // A change of tint alone keeps the geometry but still needs a new id, or the picture drawn in
    // the old colours would be found again.
    if (!same || tints != c.tints) {
        c.tints = tints;
        c.id = PictureTextures::NewId();
    }

    // The ground stays as built for a whole level: drawn once into a texture at the size it is
    // seen at, it costs a copy a frame instead of many textured triangles.
    Affine2 toPixels = ctx.worldToPixels * transform().WorldMatrix();
    // Fills are drawn in list order over the same area, then the edge on top. The matrix is a
    // parameter because the target may be the screen or a cached picture.
    auto drawAll = [&c](Renderer& r, const Affine2& m) {
        for (size_t i = 0; i < c.fills.size(); ++i) DrawLayer(r, c.fills[i], m, c.tints[i]);
        DrawLayer(r, c.edge, m, c.tints.back());
    };
    // Bounds of all layers, including the edge's width beyond the outline. If nothing was built
    // they stay infinite and the check below returns.
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    auto grow = [&](const Layer& l) {
        for (Vec2 p : l.geometry.positions) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    };
    for (const Layer& f : c.fills) grow(f);
    grow(c.edge);
    if (!(hi.x > lo.x && hi.y > lo.y)) return;
    PictureKey key{c.id};
    Vec2 size = hi - lo;
    // PixelSize has to come first, as it is given the key's width and height that Draw then looks
    // up. If either call returns false, the layers are drawn directly below.
    if (ctx.renderer.Pictures().PixelSize(size, toPixels, key.width, key.height) &&
        ctx.renderer.Pictures().Draw(key, size, toPixels, [&] { return PictureDrawing{lo, hi, drawAll}; }))
        return;
    drawAll(ctx.renderer, toPixels);
}

} // namespace eng
