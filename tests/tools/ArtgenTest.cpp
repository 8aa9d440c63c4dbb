/*
 * Renders the whole art catalogue in memory and checks it against the game tables, the files in
 * the asset folder, the interface templates and the manifest. Tables and Catalog are built once
 * and shared read-only by the tests; a test that needs other rows copies the tables and builds a
 * catalogue of its own. Parsed reads a generated picture back through the engine's parser, so
 * size, pivot and shapes are judged as the engine sees them. The later tests also draw heads and
 * torsos, write contact sheets and examine the letters and the stretchable interface pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/VectorPicture.h"
#include "tools/artgen/ArtCatalog.h"
#include "support/TempDir.h"
#include "tools/artgen/BodyPlan.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/EffectArt.h"
#include "tools/artgen/GunArt.h"
#include "tools/artgen/PickupArt.h"
#include "tools/artgen/Picture.h"
#include "tools/artgen/StrokeFont.h"
#include "tools/artgen/UiKitArt.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path AssetDir = RICOCHET_ASSET_DIR;

// A static inside a function is built at its first use, so the tables are ready when Catalog asks
// for them, whichever test runs first.
const art::ArtTables& Tables() {
    static const art::ArtTables tables = art::ArtTables::Load(AssetDir);
    return tables;
}

const art::ArtCatalog& Catalog() {
    static const art::ArtCatalog catalog(Tables());
    return catalog;
}

// Opened as binary so that line ends are not converted and the comparison is byte for byte. A file
// that cannot be opened reads as an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns a reference, so an unknown path needs an object that outlives the call: the static empty
// string.
const std::string& FileText(const std::string& relative) {
    static const std::string none;
    auto it = Catalog().Files().find(relative);
    return it == Catalog().Files().end() ? none : it->second;
}

eng::VectorPicture Parsed(const std::string& resourcePath) {
    return eng::VectorPicture::Parse(FileText(resourcePath + ".vec.json"), resourcePath);
}

// The box that a picture's ink covers, outlines and line widths included, in picture units.
struct Extent {
    // Starts inside out, so the first point added sets all four sides.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(eng::Vec2 p, float pad) {
        x0 = std::min(x0, p.x - pad), y0 = std::min(y0, p.y - pad);
        x1 = std::max(x1, p.x + pad), y1 = std::max(y1, p.y + pad);
    }
};

Extent Ink(const eng::VectorPicture& pic) {
    Extent e;
    for (const eng::VectorShape& s : pic.Shapes()) {
        // A stroke lies half on each side of its path, so a width of 2 reaches 1 beyond the shape.
        // A filled shape without an outline ends at its own edge.
        float pad = s.outlineColor || s.type == eng::VectorShapeType::Line || s.type == eng::VectorShapeType::Polyline
                        ? s.stroke.width / 2
                        : 0.0f;
        switch (s.type) {
        case eng::VectorShapeType::Circle:
        case eng::VectorShapeType::Ellipse:
            e.Add(s.center - s.radii, pad);
            e.Add(s.center + s.radii, pad);
            break;
        case eng::VectorShapeType::RoundedBox:
            e.Add(s.center - s.size * 0.5f, pad);
            e.Add(s.center + s.size * 0.5f, pad);
            break;
        // The remaining types are measured by their points: lines, polylines and polygons.
        default:
            for (eng::Vec2 p : s.points) e.Add(p, pad);
        }
    }
    return e;
}

std::vector<std::string> Parts() {
    std::vector<std::string> names;
    for (const art::PartSpec& p : art::BodyParts()) names.push_back(p.name);
    return names;
}

// The resource paths a character folder must hold: every part and the dead face, both skins.
std::vector<std::string> CharacterPictures(const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::string& label : art::SkinLabels()) {
        for (const std::string& part : Parts()) paths.push_back(folder + "/" + part + "_" + label);
        paths.push_back(folder + "/head_dead_" + label);
    }
    return paths;
}

std::set<std::string> Listed() { return {Catalog().PicturePaths().begin(), Catalog().PicturePaths().end()}; }

json Manifest() { return json::parse(FileText("Art/manifest.json")); }

} // namespace

TEST(ArtgenOutput, EveryPictureParsesAndDrawsSomething) {
    ASSERT_FALSE(Catalog().PicturePaths().empty());
    for (const std::string& path : Catalog().PicturePaths()) {
        SCOPED_TRACE(path);
        eng::VectorPicture pic;
        // Parsed inside the assertion, so a picture that fails to parse stops the test with its
        // path in the trace.
        ASSERT_NO_THROW(pic = Parsed(path));
        EXPECT_FALSE(pic.Shapes().empty());
        // The manifest tests divide and multiply by 100 to pass between picture units and world
        // units; this holds that scale for each picture.
        EXPECT_EQ(pic.PixelsPerUnit(), 100);
        // Shapes alone do not prove that anything is visible, so the mesh must have triangles as
        // well.
        EXPECT_GT(pic.MeshFor(1).indices.size(), 0u);
    }
}

TEST(ArtgenOutput, CommittedFilesEqualAFreshRender) {
    // After changing a drawing: cmake --build build --target artgen && ./build/tools/artgen assets
    for (const auto& [relative, text] : Catalog().Files()) {
        SCOPED_TRACE(relative);
        ASSERT_TRUE(fs::exists(AssetDir / relative)) << "not committed; run artgen";
        // Compared with == inside EXPECT_TRUE so that a difference prints the short message and
        // not the full text of both files.
        EXPECT_TRUE(Read(AssetDir / relative) == text) << "differs from a fresh render; run artgen";
    }
    // Folders that hold nothing but the generator's pictures keep no leftovers of renamed art.
    std::set<std::string> written;
    for (const auto& [relative, text] : Catalog().Files()) written.insert(relative);
    // Only .vec.json files are held against the catalogue; other files in these folders are passed
    // over.
    for (const char* folder : {"Characters", "Guns", "Bullets", "Effects", "Words", "Background", "UI/gunpicture", "UI/ZhanShiTu",
                               "UI/Wanted", "UI/Kit"})
        for (const auto& entry : fs::recursive_directory_iterator(AssetDir / folder)) {
            std::string relative = fs::relative(entry.path(), AssetDir).generic_string();
            if (entry.is_regular_file() && relative.ends_with(".vec.json")) {
                EXPECT_TRUE(written.contains(relative)) << relative << " is not made by artgen";
            }
        }
}

TEST(ArtgenOutput, StaysModest) {
    std::size_t bytes = 0;
    for (const auto& [relative, text] : Catalog().Files()) bytes += text.size();
    // The sum over the generated texts, not one file, in decimal bytes.
    EXPECT_LT(bytes, 6u * 1000 * 1000);
}

TEST(ArtgenOutput, EveryTableRowHasItsPictures) {
    std::set<std::string> listed = Listed();
    std::vector<std::string> wanted;
    // Each hero row asks for its own folder of parts, the same set under an Enemy name, and a
    // portrait for each skin.
    for (const HeroItem& h : Tables().heroes) {
        for (const std::string& path : CharacterPictures("Characters/" + h.prefab)) wanted.push_back(path);
        for (const std::string& path : CharacterPictures("Characters/Enemy" + h.prefab)) wanted.push_back(path);
        for (const std::string& label : art::SkinLabels()) wanted.push_back("UI/ZhanShiTu/" + h.picture + "_" + label);
    }
    for (int i = 1; i <= art::HostageCount; ++i)
        for (const std::string& path : CharacterPictures("Characters/Hostage" + std::to_string(i))) wanted.push_back(path);
    for (const GunItem& g : Tables().guns) {
        for (const std::string& label : art::SkinLabels()) {
            wanted.push_back("Guns/" + g.Prefab + "_" + label);
            wanted.push_back("UI/gunpicture/" + g.picture + "_" + label);
        }
        // Bullets are drawn per gun class, so guns of one class ask for the same path; the repeats
        // do no harm to a lookup.
        wanted.push_back(std::string("Bullets/") + art::GunClassName(art::GunClassOf(g.Id)));
    }
    json palettes = json::parse(FileText("Art/palettes.json"));
    for (const ChapterItem& c : Tables().chapters) {
        wanted.push_back("Background/" + c.theme);
        wanted.push_back(art::WantedPath(c.boss));
        EXPECT_TRUE(palettes["tiles"].contains(c.tile)) << c.tile;
    }
    EXPECT_EQ(palettes["chapters"].size(), Tables().chapters.size());
    for (const std::string& type : art::DieTypes()) wanted.push_back("Words/" + type);
    for (const char* p : {"Bullets/rocket", "Bullets/grenade", "Bullets/shell", "Effects/MuzzleFlash", "Effects/Blood_0",
                          "Effects/Blood_1", "Effects/Blood_2", "Effects/Explosion", "UI/Icons/star_full",
                          "UI/Icons/star_empty", "UI/Icons/bullet", "UI/Icons/coin", "UI/Icons/diamond", "UI/Toast/bg",
                          "UI/Icons/box_gold", "UI/Icons/box_silver", "UI/Icons/box_iron", "UI/Icons/key_gold",
                          "UI/Icons/key_silver", "UI/Icons/key_iron"})
        wanted.push_back(p);
    for (const std::string& path : wanted) EXPECT_TRUE(listed.contains(path)) << path;
    // The sizes are fixed here, so a new hero or gun row needs these numbers changed with it.
    EXPECT_EQ(Tables().heroes.size(), 16u);
    EXPECT_EQ(Tables().guns.size(), 15u);
}

// Adds a hero, a gun and a chapter under names the shipped tables do not use, to show that a new
// row gets pictures that parse before anyone has drawn a design for it.
TEST(ArtgenOutput, RowsWithoutADesignStillGetPictures) {
    art::ArtTables tables = Tables();
    HeroItem hero = tables.heroes.front();
    hero.id = 17, hero.prefab = "Newcomer", hero.picture = "hero_newcomer";
    tables.heroes.push_back(hero);
    GunItem gun = tables.guns.front();
    gun.Id = 16, gun.Prefab = "Gun_Prototype", gun.picture = "gun_prototype";
    tables.guns.push_back(gun);
    ChapterItem chapter = tables.chapters.front();
    // The boss is the hero added above, so this chapter's wanted poster must be made from a row
    // without a design as well.
    chapter.id = 19, chapter.theme = "Nowhere", chapter.tile = "Cloud", chapter.boss = 17;
    tables.chapters.push_back(chapter);
    art::ArtCatalog catalog(tables);
    for (const std::string& path : {std::string("Characters/Newcomer/torso_01"), std::string("Characters/EnemyNewcomer/head_dead_00"),
                                    std::string("UI/ZhanShiTu/hero_newcomer_00"), std::string("Guns/Gun_Prototype_01"),
                                    std::string("UI/gunpicture/gun_prototype_00"), std::string("Background/Nowhere"),
                                    art::WantedPath(17)}) {
        auto it = catalog.Files().find(path + ".vec.json");
        ASSERT_NE(it, catalog.Files().end()) << path;
        EXPECT_NO_THROW(eng::VectorPicture::Parse(it->second, path));
    }
    EXPECT_TRUE(json::parse(catalog.Files().at("Art/palettes.json"))["tiles"].contains("Cloud"));
}

TEST(ArtgenOutput, TheUiTemplatesNameOnlyPicturesThatExist) {
    // Every sprite an interface template names, and the victory screen's box and key pictures by
    // kind, which the screen picks by index: a missing one shows as a flat square in the game.
    std::vector<std::string> named;
    json boxes, keys;
    // A lambda cannot name itself, so it is handed in as self and walks objects and arrays to any
    // depth. Empty sprite names mean no picture and are skipped.
    auto walk = [&](auto& self, const json& v) -> void {
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (it.key() == "sprite" && it->is_string() && !it->get<std::string>().empty()) named.push_back(*it);
                if (it.key() == "BoxList") boxes = *it;
                if (it.key() == "KeyList") keys = *it;
                self(self, *it);
            }
        } else if (v.is_array()) {
            for (const json& e : v) self(self, e);
        }
    };
    // The last two arguments make the parser throw on malformed text and accept comments in the
    // templates.
    for (const auto& entry : fs::directory_iterator(AssetDir / "Prefabs/UI"))
        if (entry.path().extension() == ".json") walk(walk, json::parse(Read(entry.path()), nullptr, true, true));
    std::vector<std::string> wantedBoxes, wantedKeys;
    for (const std::string& kind : art::PickupKinds()) {
        wantedBoxes.push_back("UI/Icons/box_" + kind);
        wantedKeys.push_back("UI/Icons/key_" + kind);
    }
    // Compared as whole lists because the order matters: with gold, silver and iron as 0, 1 and 2,
    // two swapped entries would show the wrong box for a kind.
    EXPECT_EQ(boxes, json(wantedBoxes));
    EXPECT_EQ(keys, json(wantedKeys));
    EXPECT_EQ(art::PickupKinds(), (std::vector<std::string>{"gold", "silver", "iron"}));
    ASSERT_FALSE(named.empty());
    for (const std::string& sprite : named)
        EXPECT_TRUE(fs::exists(AssetDir / (sprite + ".vec.json")) || fs::exists(AssetDir / (sprite + ".png"))) << sprite;
}

TEST(ArtgenRig, PartsStayOnTheirDocumentedArtboards) {
    // A rig places a part by its pivot and sizes its sprite by the artboard, so ink outside
    // the board would be cut by culling; portraits, big gun pictures, posters, boxes and keys
    // are stretched over their interface slots by it too.
    const float slack = 0.05f;
    const std::vector<std::string> boarded = {"Characters/", "UI/ZhanShiTu/", "UI/gunpicture/", "UI/Wanted/",
                                              "UI/Icons/box_", "UI/Icons/key_"};
    for (const std::string& path : Catalog().PicturePaths()) {
        // Pictures outside these folders are not tied to a fixed board and are passed over.
        if (std::none_of(boarded.begin(), boarded.end(), [&](const std::string& b) { return path.starts_with(b); })) continue;
        SCOPED_TRACE(path);
        eng::VectorPicture pic = Parsed(path);
        Extent e = Ink(pic);
        EXPECT_GE(e.x0, -slack);
        EXPECT_GE(e.y0, -slack);
        EXPECT_LE(e.x1, pic.Size().x + slack);
        EXPECT_LE(e.y1, pic.Size().y + slack);
    }
}

TEST(ArtgenRig, EveryCharacterPartHasItsBodyPlanPivotAndSize) {
    for (const std::string& path : Catalog().PicturePaths()) {
        if (!path.starts_with("Characters/")) continue;
        std::string file = path.substr(path.rfind('/') + 1);
        // Cuts the underscore and the two digits of the skin label: torso_01 becomes torso. The
        // dead face has no plan of its own and must match the head it replaces.
        std::string part = file.substr(0, file.size() - 3);
        if (part == "head_dead") part = "head";
        SCOPED_TRACE(path);
        const art::PartSpec& plan = art::BodyPart(part);
        eng::VectorPicture pic = Parsed(path);
        EXPECT_NEAR(pic.Size().x, plan.hi.x - plan.lo.x, 1e-3);
        EXPECT_NEAR(pic.Size().y, plan.hi.y - plan.lo.y, 1e-3);
        // The plan puts the joint at the origin, so the joint lies -lo.x from the left edge. With
        // lo.x = -30 and hi.x = 10 the board is 40 wide and the pivot 30 / 40 = 0.75.
        EXPECT_NEAR(pic.Pivot().x * pic.Size().x, -plan.lo.x, 0.01);
        EXPECT_NEAR(pic.Pivot().y * pic.Size().y, -plan.lo.y, 0.01);
    }
}

TEST(ArtgenManifest, DescribesARigThatStandsTogether) {
    json m = Manifest();
    const json& parts = m["rig"]["parts"];
    ASSERT_EQ(parts.size(), art::BodyParts().size());
    // The rest position of each part as worked out here, by name, to compare with the one the
    // manifest states.
    std::map<std::string, std::pair<double, double>> rest;
    for (const json& p : parts) {
        std::string name = p["name"];
        SCOPED_TRACE(name);
        double jx = p["joint"][0], jy = p["joint"][1];
        if (p["parent"].is_null()) {
            EXPECT_EQ(name, "pelvis");
            rest[name] = {jx, jy};
        } else {
            // A joint is given relative to its parent, so the parent's position must already be
            // known. Listing parents first lets a reader place the whole rig in one pass.
            ASSERT_TRUE(rest.contains(p["parent"])) << "a parent comes before its children";
            auto [px, py] = rest[p["parent"]];
            rest[name] = {px + jx, py + jy};
        }
        EXPECT_NEAR(p["rest"][0].get<double>(), rest[name].first, 1e-4);
        EXPECT_NEAR(p["rest"][1].get<double>(), rest[name].second, 1e-4);
        // The joint sits inside the part's artboard, and its body inside that too.
        double w = p["size"][0], h = p["size"][1], fx = p["pivot"][0], fy = p["pivot"][1];
        EXPECT_GT(fx, 0); EXPECT_LT(fx, 1); EXPECT_GT(fy, 0); EXPECT_LT(fy, 1);
        // The body box is measured from the joint, so the board runs from -fx * w to (1 - fx) * w.
        // With w = 0.4 and fx = 0.75 that is -0.3 to 0.1.
        EXPECT_GE(p["body"][0].get<double>(), -fx * w); EXPECT_LE(p["body"][2].get<double>(), (1 - fx) * w);
        EXPECT_GE(p["body"][1].get<double>(), -fy * h); EXPECT_LE(p["body"][3].get<double>(), (1 - fy) * h);
    }
    // Standing, the soles touch the ground and the head tops out near 1.8 units.
    const art::PartSpec& foot = art::BodyPart("footR");
    EXPECT_NEAR(art::RestPosition("footR").y + foot.bodyLo.y, 0, 0.5);
    // The head's centre is an offset from its joint; adding the radius gives the top of the skull
    // in picture units, divided by 100 for world units.
    double crown = art::RestPosition("head").y + art::HeadCentre.y + art::HeadRadius;
    EXPECT_NEAR(crown / 100, 1.8, 0.1);
    // The gun hangs from a part of the rig, so the mount's parent must be one of the names
    // collected above.
    EXPECT_TRUE(rest.contains(m["rig"]["gunMount"]["parent"]));
    // Every character the manifest names has its folder of parts.
    std::set<std::string> listed = Listed();
    // Each hero has two folders, its own and the enemy's, and the hostages have one each.
    ASSERT_EQ(m["characters"].size(), Tables().heroes.size() * 2 + art::HostageCount);
    for (const json& c : m["characters"])
        for (const std::string& path : CharacterPictures(c["folder"])) EXPECT_TRUE(listed.contains(path)) << path;
}

TEST(ArtgenManifest, ListsEveryPictureWithItsSizeAndPivot) {
    json m = Manifest();
    ASSERT_EQ(m["pictures"].size(), Catalog().PicturePaths().size());
    for (const json& entry : m["pictures"]) {
        std::string path = entry["path"];
        SCOPED_TRACE(path);
        eng::VectorPicture pic = Parsed(path);
        // Sizes are stored in world units, a hundredth of the picture's, while the pivot stays a
        // fraction of the board and is not scaled.
        EXPECT_NEAR(entry["size"][0].get<double>(), pic.Size().x / 100, 1e-4);
        EXPECT_NEAR(entry["size"][1].get<double>(), pic.Size().y / 100, 1e-4);
        EXPECT_NEAR(entry["pivot"][0].get<double>(), pic.Pivot().x, 1e-4);
        EXPECT_NEAR(entry["pivot"][1].get<double>(), pic.Pivot().y, 1e-4);
    }
}

TEST(ArtgenManifest, GunsAreHeldAtTheGripAndFireFromTheRightEnd) {
    json m = Manifest();
    ASSERT_EQ(m["guns"].size(), Tables().guns.size());
    for (const json& g : m["guns"]) {
        std::string prefab = g["prefab"];
        SCOPED_TRACE(prefab);
        EXPECT_EQ(g["class"], art::GunClassName(art::GunClassOf(g["id"])));
        // A gun has one muzzle point for all its pictures, so each skin has to keep the barrel's
        // end in the same place.
        for (const json& path : g["pictures"]) {
            eng::VectorPicture pic = Parsed(path);
            // Picture units, pivot (the grip) at the origin.
            float left = -pic.Pivot().x * pic.Size().x, right = left + pic.Size().x;
            float bottom = -pic.Pivot().y * pic.Size().y, top = bottom + pic.Size().y;
            // The manifest gives the muzzle in world units from the grip; times 100 it can be
            // compared with the board's edges.
            float mx = g["muzzle"][0].get<float>() * 100, my = g["muzzle"][1].get<float>() * 100;
            // The edges lie on both sides of 0, so the grip is inside the picture and not on its
            // rim.
            EXPECT_LT(left, 0); EXPECT_GT(right, 0); EXPECT_LT(bottom, 0); EXPECT_GT(top, 0);
            EXPECT_GT(mx, 0);
            EXPECT_NEAR(mx, right, 6) << "the muzzle is at the right end";
            EXPECT_GT(my, bottom); EXPECT_LT(my, top);
        }
    }
}

TEST(ArtgenLooks, EnemiesWearTheRedMaskAndDarkerClothes) {
    // Read as a player would: drawn, then counted by colour.
    auto renderer = eng::Renderer::Headless(96, 96);
    struct Seen {
        double redShare, luma;
    };
    // Draws one picture into the small target and returns the share of red among its inked pixels
    // and their mean brightness from 0 to 1.
    auto look = [&](const std::string& path) {
        eng::VectorPicture pic = Parsed(path);
        renderer->BeginFrame(eng::Color::Clear());
        // Fits the longer side into 90 of the 96 pixels, which leaves 3 free at each end.
        float fit = 90 / std::max(pic.Size().x, pic.Size().y);
        // Read from right to left: the board's centre goes to the origin, is scaled, moves to the
        // middle of the target, and last the y axis is turned to point up.
        pic.Draw(*renderer, renderer->YUp() * eng::Affine2::Translate({48, 48}) * eng::Affine2::Scale({fit, fit}) *
                                eng::Affine2::Translate(pic.Size() * -0.5f));
        eng::PixelBuffer px = renderer->ReadPixels();
        double inked = 0, red = 0, luma = 0;
        for (const eng::Rgba8& c : px.pixels) {
            // Leaves out the background and the fainter half of the soft edges, whose colours
            // would blur the shares.
            if (c.a < 128) continue;
            inked += 1;
            red += c.r > 170 && c.g < 90 && c.b < 90;
            luma += (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255;
        }
        // The floor of 1 avoids a division by zero when nothing was drawn; both results are then
        // 0.
        return Seen{red / std::max(inked, 1.0), luma / std::max(inked, 1.0)};
    };
    for (const HeroItem& h : Tables().heroes) {
        SCOPED_TRACE(h.prefab);
        for (const std::string& label : art::SkinLabels()) {
            Seen hero = look("Characters/" + h.prefab + "/head_" + label);
            Seen enemy = look("Characters/Enemy" + h.prefab + "/head_" + label);
            EXPECT_LT(hero.redShare, 0.05);
            EXPECT_GT(enemy.redShare, 0.2);
            // Compared with the same hero's torso and not with a fixed limit, since each hero's
            // clothes have their own brightness.
            EXPECT_LT(look("Characters/Enemy" + h.prefab + "/torso_" + label).luma,
                      look("Characters/" + h.prefab + "/torso_" + label).luma);
        }
    }
    for (int i = 1; i <= art::HostageCount; ++i) EXPECT_LT(look("Characters/Hostage" + std::to_string(i) + "/head_00").redShare, 0.05);
}

TEST(ArtgenWords, KillWordsSpellTheDieTypesInCapitals) {
    // A capital inside the type's name starts a new line, and the rest is put in capitals.
    EXPECT_EQ(art::KillWordText("AchillesHeel"), "ACHILLES\nHEEL");
    EXPECT_EQ(art::KillWordText("Good"), "GOOD");
    for (const std::string& type : art::DieTypes()) {
        for (char c : art::KillWordText(type)) {
            // A line break is layout and has no glyph.
            if (c != '\n') {
                EXPECT_FALSE(art::StrokeFont::Glyph(c).empty()) << "no letter " << c << " for " << type;
            }
        }
    }
    // Every letter keeps to its cell of the grid, so words never run into each other.
    for (char c = 'A'; c <= 'Z'; ++c) {
        SCOPED_TRACE(std::string(1, c));
        ASSERT_FALSE(art::StrokeFont::Glyph(c).empty());
        for (const std::vector<art::P>& stroke : art::StrokeFont::Glyph(c))
            for (art::P p : stroke) {
                // Letters differ in width, so each is held to its own; the height is common to
                // all, up to 6, with half a unit allowed below the baseline.
                EXPECT_GE(p.x, -0.01); EXPECT_LE(p.x, art::StrokeFont::Width(c) + 0.01);
                EXPECT_GE(p.y, -0.5); EXPECT_LE(p.y, 6.01);
            }
    }
}

TEST(ArtgenPicture, PivotIsTheDesignOriginThroughEveryTransform) {
    // Artboard and fitted pictures; shapes turned by a transform come out as polygons.
    art::Picture board = art::Picture::Board({-30, -10}, {10, 30});
    {
        // Held in a variable to the end of the block, so the same move and turn applies to the
        // three shapes drawn there.
        auto turned = board.With(art::Xform::Move({5, 5}) * art::Xform::Rotate(30));
        board.Box({0, 0}, {10, 4}, 1, art::Colour::Hex("#FF0000"), art::Outline{art::Colour::Hex("#000000"), 2});
        board.Ellipse({0, 0}, {4, 2}, art::Colour::Hex("#00FF00"));
        board.Circle({0, 0}, 3, art::Colour::Hex("#0000FF"));
    }
    eng::VectorPicture b = eng::VectorPicture::Parse(board.Json(), "board");
    // The board runs from -30 to 10, so it is 40 wide and its origin lies at 30 / 40 = 0.75;
    // upwards it is 10 / 40 = 0.25.
    EXPECT_NEAR(b.Size().x, 40, 1e-4);
    EXPECT_NEAR(b.Pivot().x, 0.75, 1e-4);
    EXPECT_NEAR(b.Pivot().y, 0.25, 1e-4);
    ASSERT_EQ(b.Shapes().size(), 3u);
    EXPECT_EQ(b.Shapes()[0].type, eng::VectorShapeType::Polygon);
    EXPECT_EQ(b.Shapes()[1].type, eng::VectorShapeType::Polygon);
    // Turning a circle changes nothing but its centre, so it can stay a circle while the box and
    // the ellipse become polygons.
    EXPECT_EQ(b.Shapes()[2].type, eng::VectorShapeType::Circle);
    // The origin moved by 5 and 5 is the centre. Counted from the board's corner at (-30, -10) it
    // lies at (35, 15).
    EXPECT_NEAR(b.Shapes()[2].center.x, 35, 0.05);
    EXPECT_NEAR(b.Shapes()[2].center.y, 15, 0.05);

    art::Picture fitted = art::Picture::Fitted(2);
    fitted.Circle({20, 10}, 5, art::Colour::Hex("#FFFFFF"), art::Outline{art::Colour::Hex("#000000"), 2});
    eng::VectorPicture f = eng::VectorPicture::Parse(fitted.Json(), "fitted");
    // Ink from 14 to 26 (radius 5, half the outline), 2 of margin: the board spans 12..28.
    EXPECT_NEAR(f.Size().x, 16, 1e-4);
    // The design origin lies 12 to the left of the fitted board, so the pivot is negative: it need
    // not fall inside the picture. The circle's centre is then at 20 - 12 = 8.
    EXPECT_NEAR(f.Pivot().x * f.Size().x, -12, 1e-3);
    EXPECT_NEAR(f.Shapes()[0].center.x, 8, 1e-4);
}

TEST(ArtgenSheets, ContactSheetsOfTheCommittedArtAreWritten) {
    testsupport::TempDir dir;
    std::string pictures = (dir.path() / "guns.png").string(), rigs = (dir.path() / "rigs.png").string();
    // The contact sheet functions return an error text, and an empty one means success; the last
    // check asks for a gun that does not exist and expects a message.
    EXPECT_EQ(art::ContactSheet::Pictures(AssetDir, {"Guns/Gun_Sparrow_00", "Words/HeadShot"}, pictures, 2, 64), "");
    EXPECT_EQ(art::ContactSheet::Rigs(AssetDir, {"Characters/Tobin", "Characters/Hostage1"}, "Guns/Gun_Wren_00", rigs, 96), "");
    std::string kit = (dir.path() / "kit.png").string();
    EXPECT_EQ(art::ContactSheet::Kit(AssetDir, kit), "");
    EXPECT_GT(fs::file_size(pictures), 0u);
    EXPECT_GT(fs::file_size(rigs), 0u);
    EXPECT_GT(fs::file_size(kit), 0u);
    EXPECT_NE(art::ContactSheet::Pictures(AssetDir, {"Guns/NoSuchGun"}, pictures, 1, 64), "");
}

TEST(ArtgenKit, SlicedPicturesKeepEveryCurveInsideTheirBorders) {
    // A vertex between the border lines moves with the stretch: a rounded corner or a gloss dot
    // there would come out smeared at any size but the picture's own. Only straight edges that
    // run from border to border may cross the middle. An axis with no borders stretches whole.
    std::vector<art::KitPicture> kit = art::KitPictures();
    int sliced = 0;
    for (const art::KitPicture& k : kit) {
        // A picture with no border on any side is not sliced, so its curves may lie anywhere.
        if (k.border == std::array<double, 4>{}) continue;
        ++sliced;
        SCOPED_TRACE(k.path);
        eng::VectorPicture pic = Parsed(k.path);
        const float size[2] = {pic.Size().x, pic.Size().y};
        // The first two borders are measured from the low x and y edges, the last two from the
        // high ones.
        const double lo[2] = {k.border[0], k.border[1]}, hi[2] = {k.border[2], k.border[3]};
        for (int axis = 0; axis < 2; ++axis) EXPECT_LE(lo[axis] + hi[axis], size[axis]) << "borders overlap on axis " << axis;
        int inside = 0;
        for (eng::Vec2 v : pic.MeshFor(8).positions)
            for (int axis = 0; axis < 2; ++axis) {
                float c = axis == 0 ? v.x : v.y;
                // For a width of 40 with borders of 10, a vertex at 20 counts as inside, while 10
                // and 30 lie on the border lines and pass. The 0.05 allows for rounding there.
                if (lo[axis] + hi[axis] > 0 && c > lo[axis] + 0.05 && c < size[axis] - hi[axis] - 0.05) ++inside;
            }
        EXPECT_EQ(inside, 0) << "vertices between the border lines";
    }
    // Without this the test would pass even if no picture had borders and the loop above checked
    // nothing.
    EXPECT_GT(sliced, 10);

    // Every kit picture is listed in the manifest with its border, as docs/art.md says.
    json manifest = json::parse(FileText("Art/manifest.json"));
    std::map<std::string, json> listed;
    for (const json& e : manifest["kit"]) listed[e["path"]] = e;
    for (const art::KitPicture& k : kit) {
        SCOPED_TRACE(k.path);
        // Must come before the lookup below, since operator[] on a map would add an empty entry
        // for a missing path.
        ASSERT_TRUE(listed.count(k.path));
        if (k.border != std::array<double, 4>{}) {
            EXPECT_EQ(listed[k.path]["border"], json::array({k.border[0], k.border[1], k.border[2], k.border[3]}));
        }
    }
}
