#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/NotCopied.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RendererComponent.h"

namespace eng {

class Material;
class RenderSystem;
class Texture;

/// Ground drawn from an outline (a platform kind of the levels, and the menu's ground strip):
/// `points` in the object's local units, closed or open. A closed outline is filled, once per
/// fill material in order (the back material, then the one over it); every outline gets an edge
/// strip `edgeWidth` wide along it, in the terrain material. A textured material repeats its
/// texture `tiling` times per unit, cut at every repeat since drawn triangles cannot wrap
/// textures; a material without a texture fills with its tint. Without materials the fill and
/// edge colours are used.
///
/// The edge texture runs along the outline with its top row on the outside of a closed outline
/// (on the upper side of an open one).
class PathTerrain : public RendererComponent {
public:
    std::vector<Vec2> points;
    bool closed = true;
    float edgeWidth = 0.3f;
    Color fillColor = Color::Bytes(110, 84, 60);
    Color edgeColor = Color::Bytes(70, 160, 60);
    /// Resource path of the edge material ("TilemapMaterial/Terrain_" + tile); empty: edgeColor.
    std::string terrainMaterial;
    /// Resource paths of the fill materials, drawn in order; none: fillColor.
    std::vector<std::string> fillMaterials;

    /// Swaps the edge material, by path (loaded with Resources::Load<Material>; a missing one is
    /// logged and leaves the edge in edgeColor).
    void SetTerrainMaterial(const std::string& path) { terrainMaterial = path; }
    /// Swaps the fill materials, by path.
    void SetFillMaterials(std::vector<std::string> paths) { fillMaterials = std::move(paths); }

    void Render(const RenderContext& ctx) override;

    /// Triangles in local units with texture coordinates into a texture (0..1 across it).
    struct Geometry {
        std::vector<Vec2> positions;
        std::vector<Vec2> uvs;
        std::vector<int> indices;
    };
    /// The fill of a closed `ring`: untextured when `texture` is null, else cut into one piece per
    /// repeat of `rect` of `texture`, `tiling` repeats per unit.
    static Geometry BuildFill(const std::vector<Vec2>& ring, const Texture* texture, PixelRect rect, Vec2 tiling);
    /// The edge strip of `outline`, `width` wide, cut per repeat along it (`tiling.x` per unit).
    static Geometry BuildEdge(const std::vector<Vec2>& outline, bool closed, float width, const Texture* texture,
                              PixelRect rect, Vec2 tiling);

private:
    struct Layer {
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        PixelRect rect;
        Vec2 tiling;
        Geometry geometry;
    };
    struct Cache {
        std::vector<Vec2> points;
        bool closed = false;
        float edgeWidth = 0;
        std::vector<Layer> fills;
        Layer edge;
        bool valid = false;
        std::uint64_t id = 0; // names the built look for the renderer's kept textures
        std::vector<Color> tints;
    };
    bool Resolve(RenderSystem* system, const std::string& path, Layer& out) const;
    static void DrawLayer(Renderer& renderer, const Layer& layer, const Affine2& toPixels, Color tint);

    NotCopied<Cache> m_cache;
};

} // namespace eng
