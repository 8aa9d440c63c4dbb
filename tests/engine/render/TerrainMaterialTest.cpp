/*
 * Checks terrain drawn from an outline by writing small material and picture files to a temporary
 * asset root, rendering a frame and reading pixels at world positions. The pictures have two
 * colours each, so the colour at a point tells which part of the picture landed there. The frame
 * tests need a camera at the origin, as the conversion from world to pixel assumes one. The last
 * two tests draw nothing: one measures the fill's triangles, the other parses materials from JSON
 * text.
 */
#include "SceneRenderFixture.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/PathTerrain.h"
#include "support/TempDir.h"

using namespace eng;
using namespace render_test;

namespace {

// What terrain shows where no material is set, brown inside and green along the edge. Compared
// byte for byte, so these must follow the component's own colours.
constexpr Rgba8 Brown{110, 84, 60, 255};
constexpr Rgba8 Grass{70, 160, 60, 255};

/// Content in a temporary asset root: materials and the pictures they use.
class TerrainMaterialTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        // The root is reached through static calls and outlives this test, so the old one is kept
        // for TearDown to put back.
        m_oldRoot = Resources::Root();
        Resources::SetRoot(dir.str());
        // Left half red, right half green; and top half blue over bottom half white.
        dir.Write("Tiles/halves.vec.json", R"({"size": [10, 10], "pixelsPerUnit": 10, "shapes": [
            {"type": "polygon", "points": [[0, 0], [5, 0], [5, 10], [0, 10]], "fill": "#FF0000"},
            {"type": "polygon", "points": [[5, 0], [10, 0], [10, 10], [5, 10]], "fill": "#00FF00"}]})");
        dir.Write("Tiles/edge.vec.json", R"({"size": [10, 10], "pixelsPerUnit": 10, "shapes": [
            {"type": "polygon", "points": [[0, 0], [10, 0], [10, 5], [0, 5]], "fill": "#FFFFFF"},
            {"type": "polygon", "points": [[0, 5], [10, 5], [10, 10], [0, 10]], "fill": "#0000FF"}]})");
        // Tiling 0.5 on this one-unit picture makes a repeat two units wide. The unknown setting
        // is there to show that such keys do not stop the material from loading.
        dir.Write("TilemapMaterial/TileMaterial_test.json",
                  R"({"shader": "Terrain/Fill", "texture": "Tiles/halves", "tiling": [0.5, 0.5],
                      "someEditorSetting": {"kept": "out"}})");
        dir.Write("TilemapMaterial/TileBgMaterial_test.json", R"({"color": "#202020"})");
        dir.Write("TilemapMaterial/Terrain_test.json", R"({"texture": "Tiles/edge", "tiling": [1, 1]})");
    }
    // The cache is emptied before the base class takes the engine down, so that later tests do not
    // meet pictures loaded from this directory.
    void TearDown() override {
        Resources::SetRoot(m_oldRoot);
        Resources::ClearCache();
        SceneRenderTest::TearDown();
    }
    PathTerrain* Square(float half) {
        auto* t = CreateObject("Terrain")->AddComponent<PathTerrain>();
        t->points = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        return t;
    }
    /// Pixels of colour `c` among those wholly inside the world rectangle lo..hi.
    int CountInWorld(const PixelBuffer& px, Rgba8 c, Vec2 lo, Vec2 hi, int* total) {
        Vec2 a = PixelOf({lo.x, hi.y}), b = PixelOf({hi.x, lo.y});
        // Starts round up and ends round down, and the loops leave the ends out, so a pixel cut by
        // the border is not counted. From -2.75 to 2.75 the border falls at columns 44.57 and
        // 115.43, which gives columns 45 to 114, 70 in all.
        int x0 = static_cast<int>(std::ceil(a.x)), y0 = static_cast<int>(std::ceil(a.y));
        int x1 = static_cast<int>(b.x), y1 = static_cast<int>(b.y);
        *total = (x1 - x0) * (y1 - y0);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += px.At(x, y) == c;
        return n;
    }

    testsupport::TempDir dir;

private:
    std::string m_oldRoot;
};

} // namespace

TEST_F(TerrainMaterialTest, FillCoversTheInsideAndTheEdgeRunsAlongTheOutline) {
    AddCamera();
    PathTerrain* square = Square(3);
    // Centred on the outline at 3, the edge covers 2.8 to 3.2. So the brown rectangle below stops
    // at 2.75, and the point at -3.3 is background.
    square->edgeWidth = 0.4f;
    // An L: the notch at the top right stays empty.
    auto* l = CreateObject("Ledge")->AddComponent<PathTerrain>();
    l->transform().SetPosition({0, 7, 0});
    // Raised by 7, the lower bar covers y 5 to 7 and the left arm goes on to 9. The rectangles
    // tested stay 0.1 inside these limits.
    l->points = {{-3, -2}, {3, -2}, {3, 0}, {0, 0}, {0, 2}, {-3, 2}};
    l->edgeWidth = 0;
    PixelBuffer px = Frame();
    int total = 0;
    EXPECT_EQ(CountInWorld(px, Brown, {-2.75f, -2.75f}, {2.75f, 2.75f}, &total), total);
    // About 70 by 70 pixels are expected. The bound keeps the equality above from passing on an
    // empty rectangle, where both counts are 0.
    EXPECT_GT(total, 3000);
    EXPECT_EQ(At(px, PixelOf({0, 2.95f})), Grass);   // the edge, centred on the outline
    EXPECT_EQ(At(px, PixelOf({3.15f, 0})), Grass);
    EXPECT_EQ(At(px, PixelOf({-3.3f, 0})), Black);
    EXPECT_EQ(CountInWorld(px, Brown, {-2.9f, 5.1f}, {2.9f, 6.9f}, &total), total);
    EXPECT_EQ(CountInWorld(px, Brown, {-2.9f, 7.1f}, {-0.1f, 8.9f}, &total), total);
    EXPECT_EQ(CountInWorld(px, Black, {0.1f, 7.1f}, {2.9f, 8.9f}, &total), total);

    // An open outline has an edge and no fill.
    square->closed = false;
    px = Frame();
    EXPECT_EQ(At(px, PixelOf({0, 0})), Black);
    EXPECT_EQ(At(px, PixelOf({0, -3})), Grass);
    EXPECT_EQ(At(px, PixelOf({-3, 0})), Black); // no side from the last point back to the first
}

TEST_F(TerrainMaterialTest, MaterialsSetByNameTileTheirTexturesCutAtEveryRepeat) {
    AddCamera();
    PathTerrain* t = Square(4);
    t->edgeWidth = 0.6f;
    const std::string tile = "test";
    t->SetFillMaterials({"TilemapMaterial/TileBgMaterial_" + tile, "TilemapMaterial/TileMaterial_" + tile});
    t->SetTerrainMaterial("TilemapMaterial/Terrain_" + tile);
    PixelBuffer px = Frame();
    // Tiling 0.5: the picture repeats every 2 units, from the origin; red is its left half.
    struct Case {
        Vec2 p;
        Rgba8 c;
    } cases[] = {{{0.5f, 0.5f}, Red},  {{1.5f, 1.5f}, Green}, {{2.5f, -0.5f}, Red}, {{-0.5f, 2}, Green},
                 {{-1.5f, -2}, Red}, {{-3.5f, 1}, Red},     {{3.5f, 1}, Green}};
    // Folding x into one repeat gives the colour: 2.5 becomes 0.5, red, and -0.5 becomes 1.5,
    // green. The negative points catch a remainder that keeps its sign.
    for (const Case& c : cases) EXPECT_EQ(At(px, PixelOf(c.p)), c.c) << c.p.x << ", " << c.p.y;
    // The edge picture's top (blue) faces out of the ground, its bottom (white) in.
    EXPECT_EQ(At(px, PixelOf({1, 4.15f})), Blue);
    // At width 0.6 the outer half of the edge is 4 to 4.3 and the inner half 3.7 to 4. Several
    // sides are read because the picture has to turn with the outline.
    EXPECT_EQ(At(px, PixelOf({1, 3.85f})), White);
    EXPECT_EQ(At(px, PixelOf({-4.15f, 1})), Blue);
    EXPECT_EQ(At(px, PixelOf({-3.85f, 1})), White);
    EXPECT_EQ(At(px, PixelOf({1, -4.15f})), Blue);
    // On an open outline, whichever way it runs, the top faces up.
    auto* ledge = CreateObject("Ledge")->AddComponent<PathTerrain>();
    ledge->closed = false;
    ledge->points = {{-3, 6}, {3, 6.5f}};
    ledge->edgeWidth = 0.6f;
    ledge->SetTerrainMaterial("TilemapMaterial/Terrain_" + tile);
    auto* back = CreateObject("Back")->AddComponent<PathTerrain>();
    back->closed = false;
    // Runs right to left, unlike the ledge above. Turning the picture by the direction of travel
    // alone would put one of the two upside down.
    back->points = {{3, 9}, {-3, 9}};
    back->edgeWidth = 0.6f;
    back->SetTerrainMaterial("TilemapMaterial/Terrain_" + tile);
    px = Frame();
    EXPECT_EQ(At(px, PixelOf({0, 6.4f})), Blue);
    EXPECT_EQ(At(px, PixelOf({0, 6.1f})), White);
    EXPECT_EQ(At(px, PixelOf({0, 9.15f})), Blue);
    EXPECT_EQ(At(px, PixelOf({0, 8.85f})), White);

    // A material that is not there leaves its colour in place and says so once.
    LogCapture cap;
    t->SetTerrainMaterial("TilemapMaterial/Terrain_nothing");
    px = Frame();
    px = Frame();
    EXPECT_EQ(At(px, PixelOf({1, 4})), Grass);
    EXPECT_TRUE(cap.Contains("TilemapMaterial/Terrain_nothing"));
}

TEST_F(TerrainMaterialTest, FillGeometryPiecesStayInsideOneRepeat) {
    // A triangle over several repeats: every piece's texture coordinates stay in the picture.
    auto pic = system->renderer().CreateTarget(8, 8);
    ASSERT_TRUE(pic);
    std::vector<Vec2> ring{{-1.3f, -0.7f}, {2.9f, 0.2f}, {0.4f, 3.1f}};
    PathTerrain::Geometry g = PathTerrain::BuildFill(ring, pic.get(), {0, 0, 8, 8}, {1, 1});
    float area = 0;
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        Vec2 a = g.positions[g.indices[i]], b = g.positions[g.indices[i + 1]], c = g.positions[g.indices[i + 2]];
        // Absolute areas are added so that pieces wound opposite ways cannot cancel. Gaps or
        // overlaps would move the sum away from the ring's area, about 7.215.
        area += std::fabs(Vec2::Cross(b - a, c - a)) * 0.5f;
        // Finds the repeat the piece starts in. The small offset absorbs rounding: a corner at
        // 0.99999 that stands for 1 would otherwise floor to 0, and a neighbour at 2 would then
        // seem two repeats away.
        Vec2 lo{std::floor(std::min({a.x, b.x, c.x}) + 1e-4f), std::floor(std::min({a.y, b.y, c.y}) + 1e-4f)};
        for (Vec2 p : {a, b, c}) {
            EXPECT_LE(p.x - lo.x, 1 + 1e-4f);
            EXPECT_LE(p.y - lo.y, 1 + 1e-4f);
        }
    }
    for (Vec2 uv : g.uvs) {
        EXPECT_GE(uv.x, 0);
        EXPECT_LE(uv.x, 1);
        EXPECT_GE(uv.y, 0);
        EXPECT_LE(uv.y, 1);
    }
    EXPECT_NEAR(area, std::fabs(SignedArea2(ring)) * 0.5f, 1e-3f);
}

TEST(MaterialFile, ReadsEveryPropertyKindAndIgnoresUnknownKeys) {
    auto doc = nlohmann::json::parse(R"({
        "shader": "UI/Shine", "texture": "Tiles/halves", "color": [1, 0.5, 0.25, 1], "tiling": [2, 3],
        "effect": "AdditiveBand",
        "floats": {"_Power": 0.55, "_MoveTime": 0},
        "colors": {"_FlowlightColor": "#FFEB04"},
        "vectors": {"_Center": [12, -30], "_Tiling": [1, 2, 3, 4]},
        "textures": {"_FlowTex": "UI/flow"},
        "renderQueue": 3000})");
    Material m = Material::Parse(doc, "M.json");
    EXPECT_EQ(m.shader, "UI/Shine");
    EXPECT_EQ(m.texture.path(), "Tiles/halves");
    EXPECT_EQ(m.color, (Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(m.tiling, (Vec2{2, 3}));
    EXPECT_EQ(m.effect, MaterialEffect::AdditiveBand);
    EXPECT_FLOAT_EQ(m.GetFloat("_Power"), 0.55f);
    EXPECT_EQ(m.GetColor("_FlowlightColor"), Color::Bytes(255, 235, 4));
    EXPECT_EQ(m.GetVector("_Center"), (Material::Vector4{12, -30, 0, 0}));
    EXPECT_EQ(m.GetVector("_Tiling"), (Material::Vector4{1, 2, 3, 4}));
    EXPECT_EQ(m.GetTexture("_FlowTex"), "UI/flow");
    EXPECT_FALSE(m.HasProperty("renderQueue"));
    // A property asked for as another kind gives the fallback; a copy is changed on its own.
    EXPECT_EQ(m.GetFloat("_FlowlightColor", -1), -1);
    Material copy = m;
    copy.SetFloat("_MoveTime", 0.5f);
    // The file stores 0 and the fallback is -1, so this also shows that a stored zero is not taken
    // for a missing property.
    EXPECT_EQ(m.GetFloat("_MoveTime", -1), 0);

    // Each text breaks one rule: a zero tiling, a word for a number, an unknown effect, a vector
    // of one component, an unreadable colour. The message has to name the file and the path down
    // to the key.
    struct Bad {
        const char* json;
        const char* where;
    } bad[] = {{R"({"tiling": [0, 1]})", "M.json: tiling"},
               {R"({"floats": {"_Power": "strong"}})", "M.json: floats._Power"},
               {R"({"effect": "Glow"})", "M.json: effect"},
               {R"({"vectors": {"_Center": [1]}})", "M.json: vectors._Center"},
               {R"({"color": "red"})", "M.json: color"}};
    for (const Bad& b : bad) {
        try {
            Material::Parse(nlohmann::json::parse(b.json), "M.json");
            ADD_FAILURE() << b.json;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(b.where), std::string::npos) << e.what();
        }
    }
}
