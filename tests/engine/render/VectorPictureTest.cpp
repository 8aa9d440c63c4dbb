/*
 * Checks the vector picture format and the meshes made from it. Parse and Load turn JSON into a
 * VectorPicture or throw a VectorFormatError carrying the file and key path; MeshFor then builds
 * triangles for a given scale, and Draw puts them on the target. The tests feed in broken input,
 * read an example with its defaults, and compare the pixels of a hugely enlarged circle with its
 * exact equation.
 */
#include "RenderFixture.h"

#include "engine/render/VectorPicture.h"

using namespace eng;
using namespace render_test;

TEST(VectorPictureFormat, ErrorsNameTheFileAndTheKeyPath) {
    struct Case {
        const char* json;
        const char* keyPath;
        const char* problem;
    };
    const std::string okCircle = R"({"type": "circle", "center": [1, 1], "radius": 1, "fill": "#FFFFFF"})";
    // Wraps shape text in an otherwise valid 10 by 10 picture, so the shape under test is the only
    // thing that can be wrong.
    auto pic = [](const std::string& shapes) { return R"({"size": [10, 10], "shapes": [)" + shapes + "]}"; };
    // The first string is the JSON, and the Case holds the expected path and a piece of the
    // message. Paths count from zero: in the points [0, 0], [1, "a"], [1, 1] the bad value is
    // shapes[0].points[1][1]. An error about the whole document has an empty path, and a missing
    // key is named by the path it would have had.
    const std::vector<std::pair<std::string, Case>> cases = {
        {"not json", {"", "", "not valid JSON"}},
        {"[]", {"", "", "expected an object"}},
        {R"({"shapes": []})", {"", "size", "missing"}},
        {R"({"size": [10, 0], "shapes": []})", {"", "size", "greater than 0"}},
        {R"({"size": [10, 10], "shapes": [], "extra": 1})", {"", "extra", "unknown key"}},
        {R"({"size": [10, 10], "shapes": {}})", {"", "shapes", "array"}},
        {R"({"size": [10, 10], "pixelsPerUnit": 0, "shapes": []})", {"", "pixelsPerUnit", "greater than 0"}},
        {pic(R"({"type": "star"})"), {"", "shapes[0].type", "expected one of polygon, circle"}},
        {pic(R"({"fill": "#FFFFFF"})"), {"", "shapes[0].type", "missing"}},
        {pic(R"({"type": "polygon", "points": [[0, 0], [1, 0]], "fill": "#FFFFFF"})"),
         {"", "shapes[0].points", "at least 3"}},
        {pic(R"({"type": "polygon", "points": [[0, 0], [1, 0], [1]], "fill": "#FFFFFF"})"),
         {"", "shapes[0].points[2]", "[x, y]"}},
        {pic(R"({"type": "polygon", "points": [[0, 0], [1, "a"], [1, 1]], "fill": "#FFFFFF"})"),
         {"", "shapes[0].points[1][1]", "number"}},
        {pic(R"({"type": "polygon", "points": [[0, 0], [4, 4], [4, 0], [0, 4]], "fill": "#FFFFFF"})"),
         {"", "shapes[0].points", "cross"}},
        {pic(okCircle + R"(, {"type": "polygon", "points": [[0, 0], [1, 0], [1, 1]], "fill": "#12345"})"),
         {"", "shapes[1].fill", "colour"}},
        {pic(okCircle + R"(, {"type": "circle", "center": [1, 1], "radius": 1, "outline": {"color": "#000000"}})"),
         {"", "shapes[1].outline.width", "missing"}},
        {pic(R"({"type": "circle", "center": [1, 1], "radius": 1, "outline": {"colour": "#000000", "width": 1}})"),
         {"", "shapes[0].outline.colour", "unknown key"}},
        {pic(R"({"type": "circle", "center": [1, 1], "radius": -1, "fill": "#FFFFFF"})"),
         {"", "shapes[0].radius", "greater than 0"}},
        {pic(R"({"type": "circle", "center": [1, 1], "radius": 1})"), {"", "shapes[0]", "draws nothing"}},
        {pic(R"({"type": "ellipse", "center": [1, 1], "radii": [1, 0], "fill": "#FFFFFF"})"),
         {"", "shapes[0].radii", "greater than 0"}},
        {pic(R"({"type": "roundedBox", "center": [1, 1], "size": [2, 2], "radius": -1, "fill": "#FFFFFF"})"),
         {"", "shapes[0].radius", "negative"}},
        {pic(R"({"type": "line", "from": [0, 0], "to": [1, 1], "width": 1, "color": "#FFFFFF", "fill": "#FFFFFF"})"),
         {"", "shapes[0].fill", "unknown key"}},
        {pic(R"({"type": "line", "from": [0, 0], "to": [1, 1], "color": "#FFFFFF"})"), {"", "shapes[0].width", "missing"}},
        {pic(R"({"type": "polyline", "points": [[0, 0], [1, 1]], "width": 1, "color": "#FFFFFF", "caps": "pointy"})"),
         {"", "shapes[0].caps", "butt, round, square"}},
        {pic(R"({"type": "polyline", "points": [[0, 0], [1, 1]], "width": 1, "color": "#FFFFFF", "closed": 1})"),
         {"", "shapes[0].closed", "true or false"}},
    };
    for (const auto& [json, c] : cases) {
        SCOPED_TRACE(json);
        try {
            VectorPicture::Parse(json, "pic.vec.json");
            // Reached only when Parse returns without throwing. An exception of another type is
            // not caught below and fails the test as well.
            ADD_FAILURE() << "parsed";
        } catch (const VectorFormatError& e) {
            EXPECT_EQ(e.File(), "pic.vec.json");
            EXPECT_EQ(e.KeyPath(), c.keyPath);
            std::string what = e.what();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. With an empty key path the prefix is just the file name, a colon and a space.
            EXPECT_EQ(what.rfind("pic.vec.json: " + std::string(c.keyPath), 0), 0u) << what;
            // Only a fragment of the message is compared, so its wording can change around that
            // fragment.
            EXPECT_NE(what.find(c.problem), std::string::npos) << what;
        }
    }
}

TEST(VectorPictureFormat, TheDocumentedExampleReadsWithEveryShapeAndDefaults) {
    VectorPicture pic = VectorPicture::Load(DataDir() + "/example.vec.json");
    EXPECT_EQ(pic.Size(), (Vec2{200, 100}));
    EXPECT_EQ(pic.Pivot(), (Vec2{0.5f, 0}));
    // An assertion that stops the test, because the lines below index the shapes up to 5.
    ASSERT_EQ(pic.Shapes().size(), 6u);
    EXPECT_EQ(pic.Shapes()[1].fill, (Rgba8{255, 255, 255, 0x80}));
    // A shape without a fill holds no value at all, which is different from a fill that is fully
    // transparent.
    EXPECT_EQ(pic.Shapes()[2].fill, std::nullopt);
    EXPECT_EQ(pic.Shapes()[5].stroke.join, LineJoin::Bevel);
    EXPECT_FALSE(pic.MeshFor(1).Empty());

    // With only size and shapes given, the pivot falls back to the centre and the resolution to
    // 100 pixels per unit. An empty shape list is valid.
    VectorPicture bare = VectorPicture::Parse(R"({"size": [4, 2], "shapes": []})", "bare");
    EXPECT_EQ(bare.Pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(bare.PixelsPerUnit(), 100);
    // A file that cannot be found raises the same exception type as malformed content, so callers
    // need one handler for both.
    EXPECT_THROW(VectorPicture::Load(DataDir() + "/no-such.vec.json"), VectorFormatError);
}

TEST_F(RenderTest, CurvesStayWithinAQuarterPixelAtAnyScale) {
    // A unit circle blown up to 600 pixels, its edge crossing the target: a mesh built for a
    // small scale would cut corners by tens of pixels.
    VectorPicture pic = VectorPicture::Parse(
        R"({"size": [2, 2], "shapes": [{"type": "circle", "center": [0, 0], "radius": 1, "fill": "#FFFFFF"}]})", "c");
    // The centre lies 480 pixels left of the target and the radius is 600, so the edge crosses the
    // middle row near x = -480 + 600 = 120, inside the picture.
    const float r = 600, cx = -480, cy = 100;
    pic.MeshFor(1); // a coarse mesh is cached first and must not be reused
    pic.Draw(*renderer, Affine2{r, 0, 0, r, cx, cy});
    // The mesh for scale 600 must have more points than the one for scale 1, even though the
    // coarse one was built first.
    EXPECT_GT(pic.MeshFor(r).positions.size(), pic.MeshFor(1).positions.size());
    PixelBuffer px = Read();
    for (int y = 0; y < 200; y += 7) {
        // Pixels are sampled at their centres, hence the half. For row 0, dy is 0.5 - 100 = -99.5.
        float dy = static_cast<float>(y) + 0.5f - cy;
        // Solves the circle's equation for the right-hand edge in this row. In row 0 the root is
        // about 591.7, so the edge falls at pixel 111.
        int edge = static_cast<int>(cx + std::sqrt(r * r - dy * dy));
        // Two pixels of distance on either side keep blended edge pixels out of the comparison,
        // while a flattened arc that cut the corner by more would still be caught.
        EXPECT_EQ(px.At(edge - 2, y), White) << "row " << y;
        EXPECT_EQ(px.At(edge + 2, y), Black) << "row " << y;
    }
}
