#include "LevelContent.h"

#include <cmath>
#include <stdexcept>

#include "WeaponTemplates.h"

namespace content {
namespace {

// --- Terrain materials -------------------------------------------------------------------------

std::string TextureOf(const std::string& tile, const std::string& use) { return "TilemapMaterial/Textures/" + tile + "_" + use; }

// How a tile's fill is patterned: the shapes laid over its flat colour, in the detail colour.
Json FillDetail(const std::string& tile, const std::string& detail) {
    // Coordinates are in a 100 by 100 picture. A tile name without a branch of its own gets the
    // pebbles at the end, so a new tile needs no change here to have a pattern.
    Json shapes = Json::array();
    auto box = [&](double x, double y, double w, double h, double r) {
        shapes.push_back({{"type", "roundedBox"}, {"center", Pt(x, y)}, {"size", Pt(w, h)}, {"radius", r}, {"fill", detail}});
    };
    auto dot = [&](double x, double y, double r) {
        shapes.push_back({{"type", "circle"}, {"center", Pt(x, y)}, {"radius", r}, {"fill", detail}});
    };
    auto line = [&](double x0, double y0, double x1, double y1, double w) {
        shapes.push_back({{"type", "line"}, {"from", Pt(x0, y0)}, {"to", Pt(x1, y1)}, {"width", w}, {"color", detail}, {"caps", "round"}});
    };
    if (tile == "Brick") {
        // Bricks are 44 by 19 on a 50 by 25 grid, which leaves gaps of 6. Odd rows shift by 25,
        // putting centres at 0, 50 and 100: the half bricks at the two sides complete each other
        // when the picture repeats. Column -1 is there for those rows; in even rows its brick
        // spans -47 to -3 and lies outside the picture.
        for (int row = 0; row < 4; ++row)
            for (int col = -1; col < 2; ++col) box(col * 50 + (row % 2) * 25 + 25, row * 25 + 12.5, 44, 19, 3);
    } else if (tile == "Wood") {
        // Four boards, with seams at y = 2, 27, 52 and 77. The knot alternates between x = 70 and
        // x = 20 so that neighbouring boards differ.
        for (int row = 0; row < 4; ++row) {
            line(4, row * 25 + 2, 96, row * 25 + 2, 3);
            dot(row % 2 ? 20 : 70, row * 25 + 13, 3);
        }
    } else if (tile == "Metal") {
        // The two seams cut the picture into four plates, and the dots put four rivets on each, 12
        // from the plate's edges.
        line(0, 50, 100, 50, 3);
        line(50, 0, 50, 100, 3);
        for (double x : {12.0, 38.0, 62.0, 88.0})
            for (double y : {12.0, 38.0, 62.0, 88.0}) dot(x, y, 3.5);
    } else if (tile == "Ice" || tile == "Stone" || tile == "Basalt") {
        // The first two lines share the point (35, 55) and the next two share (75, 72), so each
        // pair reads as one bent crack; the fifth line stands alone.
        line(10, 70, 35, 55, 3);
        line(35, 55, 42, 30, 3);
        line(60, 90, 75, 72, 3);
        line(75, 72, 95, 70, 3);
        line(55, 20, 80, 12, 3);
        dot(20, 25, 6);
        dot(85, 40, 5);
    } else {
        // Soils: pebbles and specks.
        const double pebbles[][3] = {{15, 20, 7}, {62, 12, 5}, {40, 48, 9}, {85, 45, 6}, {20, 78, 5}, {70, 80, 8}, {52, 95, 3}, {92, 92, 4}};
        for (auto& p : pebbles) dot(p[0], p[1], p[2]);
    }
    // 100 pixels at 100 per unit make the picture one world unit square.
    return {{"size", Pt(100, 100)}, {"pixelsPerUnit", 100}, {"shapes", shapes}};
}

// The rim of a piece of terrain: its top row lies on the outside of the outline.
Json EdgeBand(const std::string& tile, const std::string& edge, const std::string& edgeLine) {
    // The band is 40 high: the edge colour fills 0 to 34 and the line colour 34 to 40. The last
    // shape adds a second line along 0 to 4, so the rim is outlined on both sides.
    Json shapes = Json::array();
    shapes.push_back({{"type", "polygon"}, {"points", Json::array({Pt(0, 0), Pt(100, 0), Pt(100, 34), Pt(0, 34)})}, {"fill", edge}});
    shapes.push_back({{"type", "polygon"}, {"points", Json::array({Pt(0, 34), Pt(100, 34), Pt(100, 40), Pt(0, 40)})}, {"fill", edgeLine}});
    if (tile == "Grass" || tile == "Mud") {
        // Tufts standing on the rim.
        for (int i = 0; i < 5; ++i) {
            // Tufts centre on x = 10, 30, 50, 70 and 90 and reach 6 to each side. They cover 4 to
            // 96, so none is cut where the picture repeats.
            double x = 10 + i * 20;
            shapes.push_back({{"type", "polygon"},
                              {"points", Json::array({Pt(x - 6, 30), Pt(x, 40), Pt(x + 6, 30)})},
                              {"fill", edgeLine}});
        }
    }
    shapes.push_back({{"type", "polygon"}, {"points", Json::array({Pt(0, 0), Pt(100, 0), Pt(100, 4), Pt(0, 4)})}, {"fill", edgeLine}});
    return {{"size", Pt(100, 40)}, {"pixelsPerUnit", 100}, {"shapes", shapes}};
}

// Each tile gives two pictures and three materials. The colours are read with at, so a palette
// entry that lacks one throws before any of that tile's files are added.
void AddTerrainMaterials(ContentCatalog& out, const ContentInputs& in) {
    for (auto& [tile, colours] : in.palettes.at("tiles").items()) {
        std::string fill = colours.at("fill"), detail = colours.at("detail");
        std::string edge = colours.at("edge"), edgeLine = colours.at("edgeLine");
        // Vector pictures carry no comments.
        out.Add(TextureOf(tile, "fill") + ".vec", FillDetail(tile, detail));
        // Add appends ".json" to this, giving "..._edge.vec.json", while the materials name the
        // picture without either ending.
        out.Add(TextureOf(tile, "edge") + ".vec", EdgeBand(tile, edge, edgeLine));
        out.Add("TilemapMaterial/TileBgMaterial_" + tile, {{"shader", "Terrain/Fill"}, {"color", fill}});
        // The pattern's picture holds only the detail shapes. The flat colour comes from the
        // TileBgMaterial above, and TerrainObject lists both, the flat one first.
        out.Add("TilemapMaterial/TileMaterial_" + tile,
                {{"shader", "Terrain/Fill"}, {"texture", TextureOf(tile, "fill")}, {"tiling", Pt(0.5, 0.5)}});
        out.Add("TilemapMaterial/Terrain_" + tile,
                {{"shader", "Terrain/Edge"}, {"texture", TextureOf(tile, "edge")}, {"tiling", Pt(0.6, 1)}});
    }
}

// --- The level base ------------------------------------------------------------------------------

// The chapter every shipped level is laid out in; the HUD dresses the terrain for the chapter played.
const ChapterItem& FirstChapter(const ContentInputs& in) {
    // front on an empty vector is undefined, so an empty table is reported here. AddLevelBase and
    // AddLevels both rely on this check.
    if (in.chapters.empty()) throw std::runtime_error("DataAssets/ChapterItem is empty");
    return in.chapters.front();
}

// Takes the first colour of the sky list of the first palette chapter with this theme. A theme
// that matches none gets the fixed blue below, without an error.
std::string SkyOf(const ContentInputs& in, const std::string& theme) {
    for (const Json& c : in.palettes.at("chapters"))
        if (c.at("theme") == theme) return c.at("sky")[0].get<std::string>();
    return "#87CEEB";
}

void AddLevelBase(ContentCatalog& out, const ContentInputs& in) {
    const ChapterItem& chapter = FirstChapter(in);
    Json manager = {{"type", "gameplay.GameManager"},
                    {"_bulletPrefab", HandGunBulletPrefab},
                    {"_rocketBulletPrefab", RocketBulletPrefab},
                    {"_shotgunBulletPrefab1", ShotgunBulletPrefab1},
                    {"_shotgunBulletPrefab2", ShotgunBulletPrefab2},
                    {"_rifleBulletPrefab", RifleBulletPrefab},
                    {"_gatlinBulletPrefab", GatlinBulletPrefab},
                    {"_bulletHitTriggerPrefab", BulletHitTriggerPrefab},
                    {"ExplosionWoker", "@woker"}};
    Json base = {
        {"name", "LevelBase"},
        {"children",
         Json::array({{{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", Pt(0, 0, -10)},
                       {"components", Json::array({{{"type", "Camera"}, {"backgroundColor", SkyOf(in, chapter.theme)}},
                                                   {{"type", "CameraFOVFix"}}})}},
                      {{"name", "Background"},
                       {"scale", 1.02},
                       {"components", Json::array({{{"type", "SpriteRenderer"},
                                                    {"sprite", "Background/" + chapter.theme},
                                                    {"sortingLayerName", "Background"}}})}},
                      {{"name", "GameManager"},
                       {"components", Json::array({manager})},
                       // The shatter force of a breakable box, at the manager's origin.
                       {"children", Json::array({{{"name", "ExplosionWoker"}, {"id", "woker"},
                                                  {"components", Json::array({{{"type", "ExplosionWoker"}}})}}})}},
                      // The sound service: the HUD starts the level's music on it, every shot and
                      // death plays its effect through it.
                      {{"name", "ComAudio"}, {"components", Json::array({{{"type", "ComAudio"}}})}},
                      // The hero stands at this object: it is the pivot that turns to face the finger.
                      {{"name", "CreatShooter"},
                       {"components", Json::array({{{"type", "CreatShooter"}, {"PlayerPos", "@playerPos"}}})},
                       {"children", Json::array({{{"name", "PlayerPos"}, {"id", "playerPos"}, {"scale", CharacterScale}}})}},
                      {{"name", "LuoDian"}, {"tag", "Luodian"}, {"position", Pt(0, -8)}},
                      {{"name", "RocketBoom"}, {"tag", "RocketBoom"}},
                      // Where a thrown grenade stays after its blast.
                      {{"name", "GrenadeParent"}, {"tag", "GrenadeParent"}},
                      {{"template", HudPrefab}}})}};
    out.Add(LevelBasePrefab, base,
            "What every level scene holds: the camera, the background, the level manager with its bullets, the\n"
            "sound service and shatter force, the hero's spot, the grenade's landing marker and parent, the\n"
            "rocket's blast parent and the HUD.\n"
            "A level scene instantiates it, places \"CreatShooter\" where the hero stands and adds its own\n"
            "terrain and markers.");

    Json words = {{"type", "LevelWords"}};
    for (const char* w : {"NiceHit", "NiceShot", "HeadShot", "Good", "FreeFall", "AchillesHeel", "CrushDown", "AcidPool", "BoomHit", "Spicy"})
        words[w] = std::string("Words/") + w;
    out.Add(LevelWordsPrefab, {{"name", "LevelWords"}, {"components", Json::array({words})}},
            "The kill words; the first copy a run loads outlives its scene.");
}

// --- Level scenes --------------------------------------------------------------------------------

Json Outline(const TerrainPiece& p) {
    Json pts = Json::array();
    for (auto& [x, y] : p.outline) pts.push_back(Pt(x, y));
    return pts;
}

Json Marker(const std::string& name, const std::string& tag, const Spot& at, const Spot& hero) {
    // Characters are drawn facing +x; each turns towards the hero.
    const double facing = at.x > hero.x ? -1 : 1;
    // A negative x scale mirrors the character. With the hero at x = -3, a marker at x = 5 gets
    // the scale (-1.3, 1.3, 1); one at the hero's own x keeps facing +x.
    Json m = {{"name", name}, {"tag", tag}, {"position", Pt(at.x, at.y)}, {"scale", Pt(facing * CharacterScale, CharacterScale, 1)}};
    return m;
}

// Where the followed point of the tutorial's spotlight stands: the Get button's middle (960 canvas
// units under the top of a 1920-unit canvas, 600 under its centre) is 6.875 world units under the
// camera's centre on a portrait phone, and the hole is drawn one unit above the point.
constexpr double GuidePointY = -7.875;

Json LevelScene(const LevelDesign& d, const std::string& tile) {
    double facing = 0;
    for (const Spot& e : d.enemies) facing += e.x - d.hero.x;
    Json shooter = {{"position", Pt(d.hero.x, d.hero.y)}};
    if (facing < 0) shooter["rotation"] = Pt(0, 180, 0);
    Json children = Json::array();
    for (const TerrainPiece& p : d.terrain) children.push_back(TerrainObject(p, tile));
    for (const Spot& e : d.enemies) children.push_back(Marker("Enemy", "Enemy", e, d.hero));
    for (const HostageSpot& h : d.hostages) children.push_back(Marker("Hostage" + std::to_string(h.look), "hostage", h.at, d.hero));
    for (const PropSpot& p : d.props) children.push_back({{"template", p.prefab}, {"position", Pt(p.at.x, p.at.y)}});
    Json overrides = {{"CreatShooter", shooter}};
    // The tutorial levels carry the first-game guide shown; the HUD hides it once it has been seen.
    if (d.number == 1 || d.number == 21) {
        // The spotlight follows a point of the level placed one unit under the middle of the Get
        // button as the fitted camera shows it.
        children.push_back({{"name", "GuidePoint"}, {"id", "guidepoint"}, {"position", Pt(0, GuidePointY)}});
        overrides["UIManager/FirstGameMask"] = {
            {"active", true},
            {"components", {{"Guide", {{"zombie1", "@guidepoint"}, {"zombie", "@guidepoint"}}}}}};
        overrides["UIManager/UIGirdObj"] = {{"active", true}};
    }
    return {{"objects", Json::array({{{"template", LevelBasePrefab}, {"overrides", overrides}},
                                     {{"template", LevelWordsPrefab}},
                                     {{"name", "Level"}, {"children", children}}})}};
}

} // namespace

// The drawn shape and the collider get the same points, so what is seen is what is hit. Both are
// marked as closed, which joins the last point to the first, so an outline need not repeat its
// starting point. The tile must be a key of the palettes' "tiles", since the material names are
// built from it without a check.
Json TerrainObject(const TerrainPiece& p, const std::string& tile) {
    Json pts = Outline(p);
    return {{"name", p.name},
            {"tag", "Terrain"},
            {"components", Json::array({{{"type", "PathTerrain"},
                                         {"points", pts},
                                         {"closed", true},
                                         {"edgeWidth", 0.32},
                                         {"fillMaterials", Json::array({"TilemapMaterial/TileBgMaterial_" + tile,
                                                                        "TilemapMaterial/TileMaterial_" + tile})},
                                         {"terrainMaterial", "TilemapMaterial/Terrain_" + tile}},
                                        {{"type", "ChainCollider2D"}, {"points", pts}, {"loop", true}}})}};
}

void AddLevels(ContentCatalog& out, const ContentInputs& in) {
    AddTerrainMaterials(out, in);
    AddLevelBase(out, in);
    // Every scene is built with the first chapter's tile, the same chapter that sets the base's
    // sky and background.
    const std::string tile = FirstChapter(in).tile;
    // The level number is the file name, so two designs with the same number make Add throw. A
    // line break inside the idea is harmless, because JsonText marks each line of the comment.
    for (const LevelDesign& d : LevelDesigns())
        out.Add("Scenes/" + std::to_string(d.number), LevelScene(d, tile),
                "Level " + std::to_string(d.number) + ": " + d.idea + "\nMade by tools/contentgen; tools/levelcheck proves it can be won.");
}

} // namespace content
