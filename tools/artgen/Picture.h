#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Colour.h"

namespace art {

/// A point or vector in picture units (y up), in double precision while the art is built.
struct P {
    double x = 0, y = 0;
    constexpr P operator+(P o) const { return {x + o.x, y + o.y}; }
    constexpr P operator-(P o) const { return {x - o.x, y - o.y}; }
    constexpr P operator*(double s) const { return {x * s, y * s}; }
    constexpr bool operator==(const P&) const = default;
};

/// A map that keeps shapes' shape: rotation and uniform scale, then a shift. Circles stay circles under it, so every shape can be carried through one.
struct Xform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0; // columns (a, b), (c, d): images of x and y

    P Apply(P p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// How much longer a length becomes.
    double Scale() const;
    /// No rotation: axis-aligned shapes stay axis-aligned.
    bool Axial() const { return b == 0 && c == 0; }
    Xform operator*(const Xform& o) const;

    static Xform Move(P t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Xform Scaled(double s) { return {s, 0, 0, s, 0, 0}; }
    static Xform Rotate(double degrees);
};

/// An area shape's outline: centred on its edge, always with round joins (the cartoon look).
struct Outline {
    Colour color;
    double width = 3;
};

enum class Cap { Butt, Round };

/// A vector picture being drawn: shapes are added in design coordinates, through the current
/// transform, and written as a `.vec.json` file whose pivot is the design origin (0, 0).
/// Numbers are written rounded to a tenth of a unit, so output is the same on every run.
class Picture {
public:
    /// An artboard from `lo` to `hi` in design coordinates; the box must hold the origin.
    static Picture Board(P lo, P hi, double pixelsPerUnit = 100);
    /// An artboard fitted, when written, around everything drawn plus `margin` on each side.
    static Picture Fitted(double margin = 2, double pixelsPerUnit = 100);

    // --- Shapes, in the current transform's coordinates -------------------------------------
    void Polygon(std::vector<P> points, std::optional<Colour> fill, std::optional<Outline> outline = {});
    void Circle(P center, double radius, std::optional<Colour> fill, std::optional<Outline> outline = {});
    void Ellipse(P center, P radii, std::optional<Colour> fill, std::optional<Outline> outline = {});
    /// A box with round corners; `radius` 0 gives sharp ones.
    void Box(P center, P size, double radius, std::optional<Colour> fill, std::optional<Outline> outline = {});
    void Line(P from, P to, double width, Colour color, Cap cap = Cap::Round);
    void Polyline(std::vector<P> points, double width, Colour color, Cap cap = Cap::Round);

    // --- Transform ----------------------------------------------------------------------------
    /// Composes `x` into the current transform until the returned guard is dropped.
    class Scope {
    public:
        Scope(Picture& picture, const Xform& x);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Picture& m_picture;
        Xform m_saved;
    };
    [[nodiscard]] Scope With(const Xform& x) { return Scope(*this, x); }

    // --- Result --------------------------------------------------------------------------------
    /// Artboard corners in design coordinates, fitted ones included.
    P Low() const;
    P High() const;
    /// Size in picture units and the pivot as a fraction of it, as the file will say.
    P Size() const;
    P Pivot() const;
    double PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// The `.vec.json` text: one shape a line.
    std::string Json() const;

private:
    enum class Kind { Polygon, Circle, Ellipse, Box, Line, Polyline };
    struct Shape {
        Kind kind = Kind::Polygon;
        std::vector<P> points;
        P center, radii, size;
        double radius = 0;
        std::optional<Colour> fill;
        std::optional<Outline> outline;
        double width = 0; // line and polyline
        Colour color;
        Cap cap = Cap::Round;
    };

    Picture() = default;
    void Add(Shape s);
    void Grow(P p, double pad);
    std::string ShapeJson(const Shape& s, P shift) const;

    std::vector<Shape> m_shapes;
    Xform m_xform;
    bool m_fitted = false;
    double m_margin = 0;
    P m_boardLo, m_boardHi;
    P m_inkLo{1e300, 1e300}, m_inkHi{-1e300, -1e300}; // what was drawn, outlines included
    double m_pixelsPerUnit = 100;
};

/// Points on an ellipse's edge, counter-clockwise from angle `from` to `to` degrees (inclusive),
/// `count` of them (at least 2).
std::vector<P> Arc(P center, P radii, double fromDegrees, double toDegrees, int count);
/// Appends `b` to `a`.
void Append(std::vector<P>& a, const std::vector<P>& b);

} // namespace art
