/*
 * Checks the triangles made from polygons and strokes in two ways. The geometry tests compare
 * areas and triangle centres with the ring itself, while the drawing tests send a mesh through the
 * renderer and read pixels back, keeping a margin around edges that rasterising may shift.
 */
#include "RenderFixture.h"

#include "engine/render/Tessellation.h"

using namespace eng;
using namespace render_test;

namespace {

bool InsidePolygon(Vec2 p, const std::vector<Vec2>& ring) {
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        Vec2 a = ring[i], b = ring[j];
        // Counts the edges crossed by a ray towards +x; an odd count means inside. The paired
        // comparisons count a corner on the ray for one side only and skip level edges, so the
        // division never meets a zero height. For (1, 1) in a 4 by 4 square only the right side
        // counts.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

struct PolygonCase {
    const char* name;
    std::vector<Vec2> ring;
};

} // namespace

TEST(Tessellation, TrianglesTileThePolygonWithoutOverlapOrSpill) {
    const std::vector<PolygonCase> cases = {
        {"square ccw", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
        {"square cw", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}},
        {"L", {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}},
        {"U", {{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}}},
        {"arrow cw", {{0, 0}, {3, 1}, {6, 0}, {3, 6}}},
        {"collinear and repeated", {{0, 0}, {2, 0}, {2, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}, {0, 2}, {0, 0}}},
        {"comb", {{0, 0}, {10, 0}, {10, 5}, {9, 5}, {8, 1}, {7, 5}, {6, 1}, {5, 5}, {4, 1}, {3, 5}, {2, 1}, {1, 5}, {0, 5}}},
    };
    for (const PolygonCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> idx;
        ASSERT_TRUE(TriangulatePolygon(c.ring, idx));
        ASSERT_EQ(idx.size() % 3, 0u);
        // SignedArea2 is twice the area and its sign depends on the winding, which differs between
        // the cases. The L gives 20.
        float area = std::fabs(SignedArea2(c.ring)) * 0.5f, covered = 0;
        for (std::size_t t = 0; t < idx.size(); t += 3) {
            Vec2 a = c.ring[idx[t]], b = c.ring[idx[t + 1]], d = c.ring[idx[t + 2]];
            float signedArea = Vec2::Cross(b - a, d - a) * 0.5f;
            EXPECT_GT(signedArea, 0) << "every triangle counter-clockwise, none degenerate";
            covered += std::fabs(signedArea);
            // A triangle bridging the arms of the U would have its centre in the notch. Overlaps
            // and holes show in the area sum instead.
            EXPECT_TRUE(InsidePolygon((a + b + d) / 3.0f, c.ring)) << "triangle " << t / 3 << " lies outside";
        }
        EXPECT_NEAR(covered, area, 1e-3f);
    }
}

TEST(Tessellation, CrossingRingsAreNotSimpleAndStarsAreNotConvex) {
    EXPECT_FALSE(IsSimple(std::vector<Vec2>{{0, 0}, {4, 4}, {4, 0}, {0, 4}}));         // bow tie
    EXPECT_FALSE(IsSimple(std::vector<Vec2>{{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}})); // touches an edge
    EXPECT_TRUE(IsSimple(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}));
    std::vector<Vec2> star;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees go round twice and make a pentagram. Its corners all turn the same
        // way, so a check of turns alone would call it convex.
        float t = 2 * Pi * static_cast<float>(i * 2) / 5;
        star.push_back({std::cos(t), std::sin(t)});
    }
    EXPECT_FALSE(IsConvex(star));
    EXPECT_FALSE(IsSimple(star));
    EXPECT_TRUE(IsConvex(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}));
}

TEST_F(RenderTest, ConcavePolygonFillsItsAreaAndLeavesItsNotch) {
    // A U in pixels: two 40-wide arms rising from a 40-high base, a 40-wide notch between them.
    const std::vector<Vec2> u = {{20, 180}, {140, 180}, {140, 20}, {100, 20}, {100, 140}, {60, 140}, {60, 20}, {20, 20}};
    Mesh mesh;
    ASSERT_TRUE(FillPolygon(mesh, u, Green));
    renderer->DrawMesh(mesh, Affine2{});
    PixelBuffer px = Read();
    // Base and arms are 4800 pixels each, 14400 together; the 200 allows for pixels along the
    // sides.
    EXPECT_NEAR(Count(px, Green), 120 * 40 + 2 * 40 * 120, 200);
    EXPECT_EQ(CountIn(px, Green, 62, 22, 98, 138), 0); // the notch
    EXPECT_EQ(px.At(40, 30), Green);
    EXPECT_EQ(px.At(120, 30), Green);
    EXPECT_EQ(px.At(80, 160), Green);
}

TEST_F(RenderTest, StrokeJoinsAndCapsShapeTheOuterCornerAndEnds) {
    // A 40-wide stroke turning at (50, 50): its outer corner is at (30, 30), its bevel 14 from the
    // turn along the diagonal, its round join 20; its end is at x 150. The points tested keep
    // two pixels from every edge, SDL's rasteriser being a pixel out at times.
    struct Case {
        LineJoin join;
        LineCap cap;
        bool miterOnly, roundOrMiter, pastEnd, capCorner;
    };
    const Case cases[] = {
        {LineJoin::Miter, LineCap::Butt, true, true, false, false},
        {LineJoin::Bevel, LineCap::Square, false, false, true, true},
        {LineJoin::Round, LineCap::Round, false, true, true, false},
    };
    const std::vector<Vec2> path = {{50, 150}, {50, 50}, {150, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.join));
        // The cases share one canvas, so white left by the mitred corner would fail the bevel
        // case.
        renderer->Clear(Color::Black());
        Mesh mesh;
        StrokePath(mesh, path, false, StrokeStyle{40, c.join, c.cap}, White, 1);
        renderer->DrawMesh(mesh, Affine2{});
        PixelBuffer px = Read();
        // With a half width of 20 the miter covers both this point and the next, the round join
        // only the next, and the bevel neither.
        EXPECT_EQ(px.At(32, 32) == White, c.miterOnly);    // 24.7 from the turn
        EXPECT_EQ(px.At(37, 37) == White, c.roundOrMiter); // 17.7 from the turn
        EXPECT_EQ(px.At(155, 50) == White, c.pastEnd);
        // This pixel is 15.5 past the end and 17.5 to the side, inside the square cap's 20 each
        // way but beyond the round cap's radius of 20.
        EXPECT_EQ(px.At(165, 67) == White, c.capCorner); // 23.4 from the end
        EXPECT_EQ(px.At(50, 100), White);
        EXPECT_EQ(px.At(80, 80), Black); // inside the bend
    }
}
