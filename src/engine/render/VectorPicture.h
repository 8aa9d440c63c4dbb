#pragma once
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rgba8.h"
#include "engine/render/Tessellation.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A vector picture file ("<path>.vec.json") is flat shapes drawn in order, each kept as geometry
// so that it is crisp at any size. docs/vector-format.md has the full description; in short:
//
//   {
//     "size": [200, 100],          artboard, picture units; x right, y UP, (0, 0) bottom-left
//     "pivot": [0.5, 0.5],         optional; fraction of size, default the centre
//     "pixelsPerUnit": 100,        optional; picture units per world unit, default 100
//     "shapes": [                  drawn first to last
//       {"type": "polygon", "points": [[0, 0], [200, 0], [100, 100]],
//        "fill": "#E04030", "outline": {"color": "#202020", "width": 6, "join": "round"}},
//       {"type": "circle", "center": [100, 50], "radius": 30, "fill": "#FFFFFF80"},
//       {"type": "ellipse", "center": [50, 50], "radii": [40, 20], "fill": "#3070FF"},
//       {"type": "roundedBox", "center": [100, 50], "size": [80, 40], "radius": 10, "fill": "#000000"},
//       {"type": "line", "from": [0, 0], "to": [200, 100], "width": 4, "color": "#FFFFFF",
//        "caps": "round"},
//       {"type": "polyline", "points": [[0, 0], [50, 90], [100, 0]], "width": 4, "color": "#FFFF00",
//        "caps": "square", "join": "miter", "closed": false}
//     ]
//   }
//
// Colours are "#RRGGBB" or "#RRGGBBAA" (alpha last). Polygon, circle, ellipse and roundedBox take a
// "fill", an "outline" (centred on the edge), or both; line and polyline take "color", "width",
// and optional "caps" (butt, round, square; default butt) and "join" (miter, round, bevel; default
// miter). Every key is checked: a missing, mistyped or unknown key is an error naming the file and
// the key's path, such as "shapes[3].points[1]".

namespace eng {

class Renderer;

/// A broken vector picture file. what() reads "<file>: <key path>: <problem>".
class VectorFormatError : public std::runtime_error {
public:
    VectorFormatError(std::string file, std::string keyPath, const std::string& problem);
    const std::string& File() const { return m_file; }
    /// Where in the JSON the problem is ("shapes[3].points"); empty for the file as a whole.
    const std::string& KeyPath() const { return m_keyPath; }

private:
    std::string m_file, m_keyPath;
};

enum class VectorShapeType { Polygon, Circle, Ellipse, RoundedBox, Line, Polyline };

/// One shape of a picture, in picture units (y up).
struct VectorShape {
    VectorShapeType type = VectorShapeType::Polygon;
    /// Polygon corners, a line's two ends, or a polyline's points.
    std::vector<Vec2> points;
    /// Circle, ellipse and rounded box: centre; radii of a circle are equal.
    Vec2 center;
    Vec2 radii;
    /// Rounded box: full size and corner radius.
    Vec2 size;
    float cornerRadius = 0;
    /// Inside colour of an area shape, or the colour of a line.
    std::optional<Rgba8> fill;
    /// A line's own width, caps and join; or an area shape's outline (when outlineColor is set).
    StrokeStyle stroke;
    std::optional<Rgba8> outlineColor;
    /// A polyline that returns to its first point.
    bool closed = false;
};

/// A parsed vector picture, with its triangles built on first draw at each level of detail and
/// kept. Main thread only (drawing fills a cache).
class VectorPicture {
public:
    /// Parses the JSON text of a picture; `file` names it in errors. Throws VectorFormatError.
    static VectorPicture Parse(std::string_view json, const std::string& file);
    /// Reads and parses a file; `file` also names it in errors. Throws VectorFormatError, also
    /// when the file cannot be read.
    static VectorPicture Load(const std::string& file);

    /// Artboard size in picture units.
    Vec2 Size() const { return m_size; }
    /// Pivot as a fraction of the size, from the bottom-left corner.
    Vec2 Pivot() const { return m_pivot; }
    /// Picture units per world unit.
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// Names this picture for the run, unlike its address: a texture made of one picture is never
    /// taken for another that later lives at the same place. Copies share it (same shapes).
    std::uint64_t Id() const { return m_id; }
    const std::vector<VectorShape>& Shapes() const { return m_shapes; }

    /// The picture's triangles in picture units, fine enough to be drawn with one picture unit
    /// spanning `pixelsPerPictureUnit` pixels. Meshes are built per power-of-two scale and kept.
    const Mesh& MeshFor(float pixelsPerPictureUnit) const;
    /// Draws the picture; `pictureToPixels` maps picture units to target pixels. The tint
    /// multiplies every colour. Drawn from a texture the renderer rasterises it into once for the
    /// size it is drawn at (see Renderer::DrawPicture).
    void Draw(Renderer& renderer, const Affine2& pictureToPixels, Color tint = Color::White()) const;
    /// Draws the picture's triangles straight onto the target, refined for the transform's scale:
    /// for pictures whose size or colour changes every frame (particles).
    void DrawTriangles(Renderer& renderer, const Affine2& pictureToPixels, Color tint = Color::White()) const;

private:
    std::uint64_t m_id = 0;
    Vec2 m_size, m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100;
    std::vector<VectorShape> m_shapes;
    mutable std::map<int, Mesh> m_meshes; // by log2 of the scale they were built for
};

} // namespace eng
