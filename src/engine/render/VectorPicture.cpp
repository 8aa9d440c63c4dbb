/*
 * Turns the JSON text of a vector picture into checked shapes, and those shapes into triangles
 * when they are drawn. Load reads the bytes and hands them to Parse, which walks the document with
 * a Reader; the key path is passed down and grows with each call, so a fault deep inside still
 * names its place. A shape that breaks a rule throws, so no half-read picture is returned, and the
 * mesh code relies on what ReadShape has checked. MeshFor builds triangles on demand and keeps one
 * mesh per power-of-two scale in the picture.
 */
#include "engine/render/VectorPicture.h"

#include "engine/render/PictureTextures.h"
#include "engine/render/Renderer.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <initializer_list>
#include <sstream>

namespace eng {
namespace {

using nlohmann::json;

// The root has the empty path, so its keys stand without a leading dot: "size", but
// "shapes[3].points" for a key inside a shape.
std::string Join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Reads one file's JSON, failing with the file's name and the key path of the fault.
class Reader {
public:
    explicit Reader(const std::string& file) : m_file(file) {}

    // The checks below rely on this never returning: Required dereferences its iterator, and
    // Colour its optional, straight after a possible Fail.
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw VectorFormatError(m_file, path, problem);
    }

    // Refuses keys outside `allowed` but does not ask that the allowed ones are present, which is
    // left to Required. A misspelt optional key is thus an error instead of being ignored.
    void Object(const json& v, const std::string& path, std::initializer_list<const char*> allowed) const {
        if (!v.is_object()) Fail(path, "expected an object");
        for (const auto& [key, value] : v.items()) {
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (!known) Fail(Join(path, key.c_str()), "unknown key");
        }
    }

    // The result refers into `obj`, so the document must outlive it.
    const json& Required(const json& obj, const std::string& path, const char* key) const {
        auto it = obj.find(key);
        if (it == obj.end()) Fail(Join(path, key), "missing");
        return *it;
    }

    float Number(const json& v, const std::string& path) const {
        if (!v.is_number()) Fail(path, "expected a number");
        float f = v.get<float>();
        // Tested after the narrowing to float: 1e39 is a valid double but lies beyond a float's
        // range.
        if (!std::isfinite(f)) Fail(path, "expected a finite number");
        return f;
    }

    float Positive(const json& v, const std::string& path) const {
        float f = Number(v, path);
        if (!(f > 0)) Fail(path, "must be greater than 0");
        return f;
    }

    Vec2 Point(const json& v, const std::string& path) const {
        if (!v.is_array() || v.size() != 2) Fail(path, "expected [x, y]");
        // The index joins the path, so a text in place of y is reported at, say,
        // "shapes[3].points[1][1]".
        return {Number(v[0], Index(path, 0)), Number(v[1], Index(path, 1))};
    }

    Vec2 PositivePair(const json& v, const std::string& path) const {
        Vec2 p = Point(v, path);
        if (!(p.x > 0 && p.y > 0)) Fail(path, "both values must be greater than 0");
        return p;
    }

    std::vector<Vec2> Points(const json& v, const std::string& path, std::size_t least) const {
        if (!v.is_array()) Fail(path, "expected an array of [x, y] points");
        if (v.size() < least) Fail(path, "needs at least " + std::to_string(least) + " points");
        std::vector<Vec2> out;
        for (std::size_t i = 0; i < v.size(); ++i) out.push_back(Point(v[i], Index(path, i)));
        return out;
    }

    Rgba8 Colour(const json& v, const std::string& path) const {
        // A value that is not a string ends up as an empty optional, just like a string FromHex
        // rejects, so both give the same message.
        std::optional<Rgba8> c = v.is_string() ? Rgba8::FromHex(v.get<std::string>()) : std::nullopt;
        if (!c) Fail(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return *c;
    }

    bool Bool(const json& v, const std::string& path) const {
        if (!v.is_boolean()) Fail(path, "expected true or false");
        return v.get<bool>();
    }

    // Matches the exact spelling, case included. Names passed over are gathered on the way, so
    // when nothing matches the message lists them in order: "expected one of miter, round, bevel".
    template <class E>
    E Choice(const json& v, const std::string& path, std::initializer_list<std::pair<const char*, E>> names) const {
        std::string list;
        for (const auto& [name, value] : names) {
            if (v.is_string() && v.get<std::string>() == name) return value;
            list += list.empty() ? name : std::string(", ") + name;
        }
        Fail(path, "expected one of " + list);
    }

    LineJoin JoinStyle(const json& v, const std::string& path) const {
        return Choice<LineJoin>(v, path, {{"miter", LineJoin::Miter}, {"round", LineJoin::Round}, {"bevel", LineJoin::Bevel}});
    }

private:
    // Held by reference: the string given to the constructor must outlive the Reader, as Parse's
    // `file` does.
    const std::string& m_file;
};

VectorShapeType ShapeType(const Reader& r, const json& v, const std::string& path) {
    return r.Choice<VectorShapeType>(v, path,
                                     {{"polygon", VectorShapeType::Polygon},
                                      {"circle", VectorShapeType::Circle},
                                      {"ellipse", VectorShapeType::Ellipse},
                                      {"roundedBox", VectorShapeType::RoundedBox},
                                      {"line", VectorShapeType::Line},
                                      {"polyline", VectorShapeType::Polyline}});
}

// The colour goes into `fill`, which BuildMesh dereferences without a test for lines and
// polylines, so "color" has to stay required here. A "join" can only come from a polyline: for a
// line, ReadShape has refused it as an unknown key before calling this.
void ReadLine(const Reader& r, const json& v, const std::string& path, VectorShape& s) {
    s.fill = r.Colour(r.Required(v, path, "color"), Join(path, "color"));
    s.stroke.width = r.Positive(r.Required(v, path, "width"), Join(path, "width"));
    // The test must come first, because operator[] on a const json may not be given a missing key.
    // Without the key the default of StrokeStyle stays.
    if (v.contains("caps"))
        s.stroke.cap = r.Choice<LineCap>(v["caps"], Join(path, "caps"),
                                         {{"butt", LineCap::Butt}, {"round", LineCap::Round}, {"square", LineCap::Square}});
    if (v.contains("join")) s.stroke.join = r.JoinStyle(v["join"], Join(path, "join"));
}

VectorShape ReadShape(const Reader& r, const json& v, const std::string& path) {
    // Without this, a number in the shape list would be reported as a missing "type", since find
    // on a value that is not an object finds nothing.
    if (!v.is_object()) r.Fail(path, "expected an object");
    VectorShape s;
    // Read before the key check, because the type decides which keys are allowed.
    s.type = ShapeType(r, r.Required(v, path, "type"), Join(path, "type"));
    bool area = true;
    switch (s.type) {
    case VectorShapeType::Polygon:
        r.Object(v, path, {"type", "points", "fill", "outline"});
        s.points = r.Points(r.Required(v, path, "points"), Join(path, "points"), 3);
        break;
    case VectorShapeType::Circle: {
        r.Object(v, path, {"type", "center", "radius", "fill", "outline"});
        s.center = r.Point(r.Required(v, path, "center"), Join(path, "center"));
        float radius = r.Positive(r.Required(v, path, "radius"), Join(path, "radius"));
        s.radii = {radius, radius};
        break;
    }
    case VectorShapeType::Ellipse:
        r.Object(v, path, {"type", "center", "radii", "fill", "outline"});
        s.center = r.Point(r.Required(v, path, "center"), Join(path, "center"));
        s.radii = r.PositivePair(r.Required(v, path, "radii"), Join(path, "radii"));
        break;
    case VectorShapeType::RoundedBox: {
        r.Object(v, path, {"type", "center", "size", "radius", "fill", "outline"});
        s.center = r.Point(r.Required(v, path, "center"), Join(path, "center"));
        s.size = r.PositivePair(r.Required(v, path, "size"), Join(path, "size"));
        // Number and not Positive, since a radius of 0 is accepted.
        s.cornerRadius = r.Number(r.Required(v, path, "radius"), Join(path, "radius"));
        if (s.cornerRadius < 0) r.Fail(Join(path, "radius"), "must not be negative");
        break;
    }
    case VectorShapeType::Line:
        area = false;
        r.Object(v, path, {"type", "from", "to", "width", "color", "caps"});
        s.points = {r.Point(r.Required(v, path, "from"), Join(path, "from")),
                    r.Point(r.Required(v, path, "to"), Join(path, "to"))};
        ReadLine(r, v, path, s);
        break;
    case VectorShapeType::Polyline:
        area = false;
        r.Object(v, path, {"type", "points", "width", "color", "caps", "join", "closed"});
        s.points = r.Points(r.Required(v, path, "points"), Join(path, "points"), 2);
        if (v.contains("closed")) s.closed = r.Bool(v["closed"], Join(path, "closed"));
        ReadLine(r, v, path, s);
        break;
    }
    // Lines are complete here: ReadLine has set colour and width, and "fill" and "outline" were
    // already refused for them as unknown keys.
    if (!area) return s;
    if (v.contains("fill")) s.fill = r.Colour(v["fill"], Join(path, "fill"));
    if (v.contains("outline")) {
        std::string o = Join(path, "outline");
        const json& outline = v["outline"];
        r.Object(outline, o, {"color", "width", "join"});
        s.outlineColor = r.Colour(r.Required(outline, o, "color"), Join(o, "color"));
        s.stroke.width = r.Positive(r.Required(outline, o, "width"), Join(o, "width"));
        if (outline.contains("join")) s.stroke.join = r.JoinStyle(outline["join"], Join(o, "join"));
    }
    if (!s.fill && !s.outlineColor) r.Fail(path, "draws nothing: give it a fill, an outline or both");
    // Applies to a polygon with only an outline too. A polyline may cross itself, as it has
    // returned above.
    if (s.type == VectorShapeType::Polygon && !IsSimple(s.points))
        r.Fail(Join(path, "points"), "the polygon's edges cross or touch");
    return s;
}

// The outline of an area shape, refined for `pixelsPerUnit`.
std::vector<Vec2> Ring(const VectorShape& s, float pixelsPerUnit) {
    std::vector<Vec2> ring;
    // The outline is centred on the edge, so its outer side lies half a width further out and
    // needs the segments of that larger radius: radius 30 with width 6 is refined as 33, while the
    // ring itself keeps radius 30.
    float margin = s.outlineColor ? s.stroke.width * 0.5f : 0.0f;
    switch (s.type) {
    case VectorShapeType::Circle:
    case VectorShapeType::Ellipse:
        AppendEllipseRing(ring, s.center, s.radii,
                          CurveSegments(std::max(s.radii.x, s.radii.y) + margin, pixelsPerUnit));
        break;
    case VectorShapeType::RoundedBox:
        AppendRoundedBoxRing(ring, s.center, s.size, s.cornerRadius, pixelsPerUnit);
        break;
    default:
        ring = s.points;
    }
    return ring;
}

// Appends shape by shape into one mesh, fill before outline, so the inner half of an outline lies
// over its own fill. `pixelsPerUnit` sets how finely curves are split; positions stay in picture
// units.
Mesh BuildMesh(const std::vector<VectorShape>& shapes, float pixelsPerUnit) {
    Mesh mesh;
    for (const VectorShape& s : shapes) {
        if (s.type == VectorShapeType::Line || s.type == VectorShapeType::Polyline) {
            StrokePath(mesh, s.points, s.closed, s.stroke, *s.fill, pixelsPerUnit);
            continue;
        }
        std::vector<Vec2> ring = Ring(s, pixelsPerUnit);
        if (s.fill) FillPolygon(mesh, ring, *s.fill);
        if (s.outlineColor) StrokePath(mesh, ring, true, s.stroke, *s.outlineColor, pixelsPerUnit);
    }
    return mesh;
}

} // namespace

// The base class is built first, so the message is put together from both strings before they are
// moved into the members. With an empty key path the middle part drops out, as in "a.vec.json:
// cannot be read".
VectorFormatError::VectorFormatError(std::string file, std::string keyPath, const std::string& problem)
    : std::runtime_error(file + ": " + (keyPath.empty() ? "" : keyPath + ": ") + problem), m_file(std::move(file)),
      m_keyPath(std::move(keyPath)) {}

VectorPicture VectorPicture::Parse(std::string_view text, const std::string& file) {
    Reader r(file);
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        r.Fail("", std::string("not valid JSON: ") + e.what());
    }
    r.Object(doc, "", {"size", "pivot", "pixelsPerUnit", "shapes"});
    VectorPicture pic;
    // Each parse takes its own id, so reading one file twice gives two pictures that are told
    // apart.
    pic.m_id = PictureTextures::NewId();
    pic.m_size = r.PositivePair(r.Required(doc, "", "size"), "size");
    // Not limited to 0..1, so the pivot may lie outside the artboard.
    if (doc.contains("pivot")) pic.m_pivot = r.Point(doc["pivot"], "pivot");
    if (doc.contains("pixelsPerUnit")) pic.m_pixelsPerUnit = r.Positive(doc["pixelsPerUnit"], "pixelsPerUnit");
    const json& shapes = r.Required(doc, "", "shapes");
    if (!shapes.is_array()) r.Fail("shapes", "expected an array of shapes");
    // An empty array is accepted and gives a picture without triangles.
    for (std::size_t i = 0; i < shapes.size(); ++i) pic.m_shapes.push_back(ReadShape(r, shapes[i], Index("shapes", i)));
    return pic;
}

VectorPicture VectorPicture::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw VectorFormatError(file, "", "cannot be read");
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then reports as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), file);
}

// The returned reference survives later calls that add levels, because a std::map does not move
// its elements; it ends with the picture.
const Mesh& VectorPicture::MeshFor(float pixelsPerPictureUnit) const {
    // Build for the next power of two up, so a mesh serves every scale up to its own.
    float s = std::isfinite(pixelsPerPictureUnit) && pixelsPerPictureUnit > 0 ? pixelsPerPictureUnit : 1.0f;
    // Scale 3 has a log2 of about 1.58, rounded up to level 2: a mesh for 4 pixels per unit,
    // shared by scales above 2 and up to 4. The clamp limits the cache to 27 meshes, for 1/1024 to
    // 65536; larger scales reuse the top one. The fallback to 1 keeps zero, negative and
    // non-finite scales out of log2, whose result could not be turned into an int.
    int level = std::clamp(static_cast<int>(std::ceil(std::log2(s))), -10, 16);
    auto it = m_meshes.find(level);
    if (it == m_meshes.end()) it = m_meshes.emplace(level, BuildMesh(m_shapes, std::ldexp(1.0f, level))).first;
    return it->second;
}

void VectorPicture::Draw(Renderer& renderer, const Affine2& pictureToPixels, Color tint) const {
    renderer.DrawPicture(*this, pictureToPixels, tint);
}

void VectorPicture::DrawTriangles(Renderer& renderer, const Affine2& pictureToPixels, Color tint) const {
    // With uneven scaling the larger stretch decides: a = 3, d = 2 and b = c = 0 give 3, so curves
    // are fine enough along both axes.
    float scale = std::max(Vec2{pictureToPixels.a, pictureToPixels.b}.Length(),
                           Vec2{pictureToPixels.c, pictureToPixels.d}.Length());
    renderer.DrawMesh(MeshFor(scale), pictureToPixels, tint);
}

} // namespace eng
