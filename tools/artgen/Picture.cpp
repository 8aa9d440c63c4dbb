/*
 * Collects shapes as they are drawn and writes them out as JSON text. Each draw call carries its
 * points and widths through the current transform at once, then hands a finished shape to Add,
 * which widens the ink bounds and stores it. A later change of transform therefore does not touch
 * shapes already added. Coordinates stay unrounded until Json, which shifts them so the board's
 * low corner becomes (0, 0). On a fitted picture the corners follow the ink, so Low, High, Size
 * and Pivot are final only once drawing is done.
 */
#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

constexpr double Pi = 3.14159265358979323846;

// A number rounded to `decimals` places, written without trailing zeros (and never as "-0").
std::string Num(double v, int decimals = 1) {
    // Works on a scaled integer: 2.34 at one decimal becomes t = 23, then "2" and "3". The sign is
    // read after rounding, so -0.04 gives t = 0 and no minus. `decimals` must be at least 1,
    // because the remainder has at least one digit.
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    long long t = std::llround(v * static_cast<double>(scale));
    std::string s = t < 0 ? "-" : "";
    unsigned long long m = static_cast<unsigned long long>(t < 0 ? -t : t);
    s += std::to_string(m / static_cast<unsigned long long>(scale));
    std::string frac = std::to_string(m % static_cast<unsigned long long>(scale));
    // Puts back the leading zeros that to_string drops: 0.05 at five decimals leaves the remainder
    // 5000, padded to "05000" and then trimmed to "05". Without this it would read 0.5.
    frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) s += "." + frac;
    return s;
}

// Rounds to the same tenth Num writes by default, halves away from zero: 2.25 becomes 2.3.
double Snap(double v) { return static_cast<double>(std::llround(v * 10)) / 10; }

std::string Pt(P p, P shift) { return "[" + Num(p.x + shift.x) + ", " + Num(p.y + shift.y) + "]"; }

std::string Points(const std::vector<P>& pts, P shift) {
    std::string s = "[";
    for (std::size_t i = 0; i < pts.size(); ++i) s += (i ? ", " : "") + Pt(pts[i], shift);
    return s + "]";
}

const char* CapName(Cap c) {
    switch (c) {
    case Cap::Butt: return "butt";
    case Cap::Round: return "round";
    }
    // Reached only by a value outside the enum.
    return "round";
}

// Walks the box's edge counter-clockwise from the bottom right corner, five points a corner; the
// straight sides are the gaps between one arc's end and the next one's start. The radius is held
// to half the shorter side, so a 4 x 14 box asked for radius 6 gets 2.
std::vector<P> RoundedBoxRing(P center, P size, double radius) {
    double r = std::min({radius, size.x / 2, size.y / 2});
    P h = size * 0.5;
    if (r <= 0)
        return {center + P{-h.x, -h.y}, center + P{h.x, -h.y}, center + P{h.x, h.y}, center + P{-h.x, h.y}};
    std::vector<P> ring;
    // Offset from the box's centre to the centres of the corner arcs.
    P in = {h.x - r, h.y - r};
    Append(ring, Arc(center + P{in.x, -in.y}, {r, r}, -90, 0, 5));
    Append(ring, Arc(center + P{in.x, in.y}, {r, r}, 0, 90, 5));
    Append(ring, Arc(center + P{-in.x, in.y}, {r, r}, 90, 180, 5));
    Append(ring, Arc(center + P{-in.x, -in.y}, {r, r}, 180, 270, 5));
    return ring;
}

} // namespace

// The length of the x axis's image. One axis is enough because the scale is uniform; a stretched
// or skewed transform would give wrong widths and radii.
double Xform::Scale() const { return std::sqrt(a * a + b * b); }

// The right-hand map acts first: Move({2, 1}) * Scaled(1.1) takes (10, 0) to (11, 0) and then to
// (13, 1).
Xform Xform::operator*(const Xform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Xform Xform::Rotate(double degrees) {
    // Quarter turns exactly, so axis-aligned shapes turned by them need no approximation.
    double r = degrees * Pi / 180, cs = std::cos(r), sn = std::sin(r);
    // Axial compares with exactly 0, but the computed sine of 180 degrees is about 1e-16. Rounding
    // it lets a box turned by a half turn stay a box instead of becoming a polygon.
    if (std::fmod(std::fabs(degrees), 90.0) == 0) {
        cs = std::round(cs);
        sn = std::round(sn);
    }
    return {cs, sn, -sn, cs, 0, 0};
}

// Both ends are included, so the step is the span over count - 1, and a count below 2 would divide
// by zero. When `to` is less than `from` the points run clockwise. A full 0 to 360 repeats the
// first point at the end.
std::vector<P> Arc(P center, P radii, double from, double to, int count) {
    std::vector<P> pts;
    count = std::max(count, 2);
    for (int i = 0; i < count; ++i) {
        double t = (from + (to - from) * i / (count - 1)) * Pi / 180;
        pts.push_back({center.x + radii.x * std::cos(t), center.y + radii.y * std::sin(t)});
    }
    return pts;
}

// `a` and `b` must be different vectors, as insert may not take a range from the vector it grows.
void Append(std::vector<P>& a, const std::vector<P>& b) { a.insert(a.end(), b.begin(), b.end()); }

Picture Picture::Board(P lo, P hi, double pixelsPerUnit) {
    // Asking for the good case and negating it also rejects NaN corners. The strict tests rule out
    // a board of no width or height, which Pivot would divide by.
    if (!(lo.x <= 0 && lo.y <= 0 && hi.x >= 0 && hi.y >= 0 && hi.x > lo.x && hi.y > lo.y))
        throw std::invalid_argument("an artboard must hold its pivot");
    Picture p;
    p.m_boardLo = lo;
    p.m_boardHi = hi;
    p.m_pixelsPerUnit = pixelsPerUnit;
    return p;
}

Picture Picture::Fitted(double margin, double pixelsPerUnit) {
    Picture p;
    p.m_fitted = true;
    p.m_margin = margin;
    p.m_pixelsPerUnit = pixelsPerUnit;
    return p;
}

// Saves the whole transform before composing, so nested guards must end in reverse order. `x` goes
// on the right and so acts within the coordinates already in force. The guard refers to the
// picture, which must outlive it.
Picture::Scope::Scope(Picture& picture, const Xform& x) : m_picture(picture), m_saved(picture.m_xform) {
    picture.m_xform = picture.m_xform * x;
}
Picture::Scope::~Scope() { m_picture.m_xform = m_saved; }

// The bounds start inside out at 1e300 and -1e300, so the first point sets both corners.
void Picture::Grow(P p, double pad) {
    m_inkLo = {std::min(m_inkLo.x, p.x - pad), std::min(m_inkLo.y, p.y - pad)};
    m_inkHi = {std::max(m_inkHi.x, p.x + pad), std::max(m_inkHi.y, p.y + pad)};
}

void Picture::Add(Shape s) {
    // Lines and polylines are exempt because they carry `color` instead of a fill.
    if (!s.fill && !s.outline && s.kind != Kind::Line && s.kind != Kind::Polyline)
        throw std::invalid_argument("a shape needs a fill or an outline");
    // Strokes are centred on the edge, so half the width lies outside: an outline of 5 adds 2.5. A
    // filled shape without an outline has width 0 and adds nothing.
    double pad = s.outline ? s.outline->width / 2 : s.width / 2;
    switch (s.kind) {
    case Kind::Circle:
    case Kind::Ellipse:
        Grow(s.center - s.radii, pad);
        Grow(s.center + s.radii, pad);
        break;
    case Kind::Box:
        Grow(s.center - s.size * 0.5, pad);
        Grow(s.center + s.size * 0.5, pad);
        break;
    default:
        for (P p : s.points) Grow(p, pad);
    }
    m_shapes.push_back(std::move(s));
}

void Picture::Polygon(std::vector<P> points, std::optional<Colour> fill, std::optional<Outline> outline) {
    Shape s;
    s.kind = Kind::Polygon;
    for (P& p : points) p = m_xform.Apply(p);
    s.points = std::move(points);
    s.fill = fill;
    s.outline = outline;
    // Widths are scaled here because the stored shape does not remember its transform.
    if (s.outline) s.outline->width *= m_xform.Scale();
    Add(std::move(s));
}

void Picture::Circle(P center, double radius, std::optional<Colour> fill, std::optional<Outline> outline) {
    Ellipse(center, {radius, radius}, fill, outline);
}

void Picture::Ellipse(P center, P radii, std::optional<Colour> fill, std::optional<Outline> outline) {
    // The written ellipse has no angle, so a turned one becomes 40 points, 9 degrees apart. They
    // stop at 351 because a polygon closes itself. The points go in untransformed, since Polygon
    // applies the transform. Circles look the same when turned and skip this.
    if (!m_xform.Axial() && radii.x != radii.y) {
        Polygon(Arc(center, radii, 0, 360 - 360.0 / 40, 40), fill, outline);
        return;
    }
    Shape s;
    s.kind = radii.x == radii.y ? Kind::Circle : Kind::Ellipse;
    s.center = m_xform.Apply(center);
    s.radii = radii * m_xform.Scale();
    s.fill = fill;
    s.outline = outline;
    if (s.outline) s.outline->width *= m_xform.Scale();
    Add(std::move(s));
}

void Picture::Box(P center, P size, double radius, std::optional<Colour> fill, std::optional<Outline> outline) {
    if (!m_xform.Axial()) {
        // The written box has no angle either; the ring is likewise passed on untransformed.
        Polygon(RoundedBoxRing(center, size, radius), fill, outline);
        return;
    }
    Shape s;
    s.kind = Kind::Box;
    s.center = m_xform.Apply(center);
    s.size = size * m_xform.Scale();
    s.radius = radius * m_xform.Scale();
    s.fill = fill;
    s.outline = outline;
    if (s.outline) s.outline->width *= m_xform.Scale();
    Add(std::move(s));
}

void Picture::Line(P from, P to, double width, Colour color, Cap cap) {
    Shape s;
    s.kind = Kind::Line;
    s.points = {m_xform.Apply(from), m_xform.Apply(to)};
    s.width = width * m_xform.Scale();
    s.color = color;
    s.cap = cap;
    Add(std::move(s));
}

void Picture::Polyline(std::vector<P> points, double width, Colour color, Cap cap) {
    Shape s;
    s.kind = Kind::Polyline;
    for (P& p : points) p = m_xform.Apply(p);
    s.points = std::move(points);
    s.width = width * m_xform.Scale();
    s.color = color;
    s.cap = cap;
    Add(std::move(s));
}

// Fitted corners are pushed outward to whole units: ink down to -12.3 with margin 2 gives -14.3,
// then -15. An empty fitted picture gets a 2 x 2 board, which keeps Pivot from dividing by zero.
P Picture::Low() const {
    if (!m_fitted) return m_boardLo;
    if (m_shapes.empty()) return {-1, -1};
    return {Snap(std::floor(m_inkLo.x - m_margin)), Snap(std::floor(m_inkLo.y - m_margin))};
}

P Picture::High() const {
    if (!m_fitted) return m_boardHi;
    if (m_shapes.empty()) return {1, 1};
    return {Snap(std::ceil(m_inkHi.x + m_margin)), Snap(std::ceil(m_inkHi.y + m_margin))};
}

P Picture::Size() const { return High() - Low(); }

// The origin's distance from the low corner as a share of the size: a board from -50 to 50 gives
// 0.5. On a fitted picture the origin may lie outside the ink, and the fraction then falls outside
// 0 to 1.
P Picture::Pivot() const {
    P lo = Low(), size = Size();
    return {-lo.x / size.x, -lo.y / size.y};
}

std::string Picture::ShapeJson(const Shape& s, P shift) const {
    // Finishes an area shape from its opening text, leaving out an absent fill or outline, and
    // closes the brace. `stroke` leaves the brace open because a polyline still adds its join.
    // Only positions take `shift`; sizes, radii and widths do not.
    auto area = [&](std::string head) {
        if (s.fill) head += ", \"fill\": \"" + s.fill->ToHex() + "\"";
        if (s.outline)
            head += ", \"outline\": {\"color\": \"" + s.outline->color.ToHex() + "\", \"width\": " +
                    Num(s.outline->width) + ", \"join\": \"round\"}";
        return head + "}";
    };
    auto stroke = [&]() {
        return ", \"width\": " + Num(s.width) + ", \"color\": \"" + s.color.ToHex() + "\", \"caps\": \"" +
               CapName(s.cap) + "\"";
    };
    switch (s.kind) {
    case Kind::Polygon:
        return area("{\"type\": \"polygon\", \"points\": " + Points(s.points, shift));
    case Kind::Circle:
        return area("{\"type\": \"circle\", \"center\": " + Pt(s.center, shift) + ", \"radius\": " + Num(s.radii.x));
    case Kind::Ellipse:
        return area("{\"type\": \"ellipse\", \"center\": " + Pt(s.center, shift) + ", \"radii\": [" +
                    Num(s.radii.x) + ", " + Num(s.radii.y) + "]");
    case Kind::Box:
        return area("{\"type\": \"roundedBox\", \"center\": " + Pt(s.center, shift) + ", \"size\": [" +
                    Num(s.size.x) + ", " + Num(s.size.y) + "], \"radius\": " + Num(s.radius));
    case Kind::Line:
        return "{\"type\": \"line\", \"from\": " + Pt(s.points[0], shift) + ", \"to\": " + Pt(s.points[1], shift) +
               stroke() + "}";
    case Kind::Polyline:
        return "{\"type\": \"polyline\", \"points\": " + Points(s.points, shift) + stroke() +
               ", \"join\": \"round\"}";
    }
    return {};
}

// Shapes keep the order they were drawn in. The pivot gets five decimals because it is a fraction:
// rounded to a tenth, it could be off by 8.5 units on a board 170 wide.
std::string Picture::Json() const {
    P lo = Low(), size = Size(), pivot = Pivot();
    P shift = {-lo.x, -lo.y};
    std::string j = "{\n  \"size\": [" + Num(size.x) + ", " + Num(size.y) + "],\n  \"pivot\": [" + Num(pivot.x, 5) +
                    ", " + Num(pivot.y, 5) + "],\n  \"pixelsPerUnit\": " + Num(m_pixelsPerUnit) + ",\n  \"shapes\": [";
    for (std::size_t i = 0; i < m_shapes.size(); ++i) j += (i ? ",\n    " : "\n    ") + ShapeJson(m_shapes[i], shift);
    return j + "\n  ]\n}\n";
}

} // namespace art
