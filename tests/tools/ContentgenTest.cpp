/*
 * Checks the content that contentgen renders in four ways: against the files in the asset folder,
 * by loading it through the engine, by playing a short physics scene, and by probing level
 * geometry. The plain tests read the rendered text through one shared catalog, which is built on
 * first use and not changed afterwards. The ContentgenAssets tests also point the engine's
 * resource root at the asset folder, so what they load is the committed copy and not the render in
 * memory. The two agree only while CommittedFilesEqualAFreshRender passes, so look at that failure
 * first when several tests fail together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SpriteLibraryAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveStore.h"
#include "game/foundation/SaveTestKit.h"
#include "game/level/Bullet.h"
#include "game/level/Enemy.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "tools/contentgen/AnimContent.h"
#include "tools/contentgen/ContentCatalog.h"
#include "tools/contentgen/LevelContent.h"
#include "tools/contentgen/MovablePropTemplates.h"
#include "tools/levelcheck/GameSetup.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path AssetDir = RICOCHET_ASSET_DIR;

// Rendered once on the first call and then shared by the tests in the process, since rendering
// everything for each lookup would be wasteful. As a function-local static it is also built after
// AssetDir has been initialised.
const content::ContentCatalog& Catalog() {
    static const content::ContentCatalog catalog(content::ContentInputs::Load(AssetDir));
    return catalog;
}

// Binary mode keeps line endings as they are on disk, so the comparison with rendered text is byte
// for byte. A file that can't be opened reads as an empty string, which is why the caller checks
// for existence first.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A generated file by resource path, parsed (comments allowed as in every content file).
json Generated(const std::string& resourcePath) {
    auto it = Catalog().Files().find(resourcePath + ".json");
    // An unknown path gives a JSON null, not an exception, so callers can test is_null().
    // Malformed text, in contrast, makes the parse below throw and fails the test.
    if (it == Catalog().Files().end()) return nullptr;
    return json::parse(it->second, nullptr, true, true);
}

// Returns resource paths, without the .json ending (5 characters), ready for Generated() or
// Resources. Vector pictures end in .vec.json, which also ends in .json, so they have to be
// excluded by name.
std::vector<std::string> GeneratedUnder(const std::string& prefix) {
    std::vector<std::string> paths;
    for (const auto& [file, text] : Catalog().Files())
        if (file.starts_with(prefix) && file.ends_with(".json") && !file.ends_with(".vec.json"))
            paths.push_back(file.substr(0, file.size() - 5));
    return paths;
}

// Every component type an object description names, through the templates it instantiates.
void CollectTypes(const json& desc, std::set<std::string>& types) {
    // Children and objects are lists, so an array is walked element by element. Types gather in
    // one set, and a type used by many parts is reported once.
    if (desc.is_array()) {
        for (const json& s : desc) CollectTypes(s, types);
        return;
    }
    if (!desc.is_object()) return;
    if (auto t = desc.find("template"); t != desc.end()) {
        // Follows the template by its rendered text, without loading it. A template the catalog
        // lacks leaves a marker in the set; no registered type has such a name, so the whole
        // description counts as not loadable. The recursive call then gets a null and returns at
        // the object check. Templates must not include each other in a circle, or this would not
        // end.
        json base = Generated(t->get<std::string>());
        if (base.is_null()) types.insert("<missing template " + t->get<std::string>() + ">");
        CollectTypes(base, types);
    }
    if (auto c = desc.find("components"); c != desc.end() && c->is_array())
        for (const json& comp : *c) types.insert(comp.at("type").get<std::string>());
    if (auto c = desc.find("children"); c != desc.end()) CollectTypes(*c, types);
    if (auto o = desc.find("objects"); o != desc.end()) CollectTypes(*o, types);
}


// Templates and assets read from the shipped asset folder, with a save store of its own.
class ContentgenAssets : public testsupport::EngineFixture {
protected:
    // The old root is saved before it is replaced, and the cache is cleared after the switch so
    // that nothing loaded from another root is served here. The save store writes to a temporary
    // directory and runs on a fake clock, and the random seed is fixed, so runs don't depend on
    // the machine's saves, the date or earlier tests.
    void SetUp() override {
        EngineFixture::SetUp();
        levelcheck::SetUpGame();
        m_oldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(AssetDir.string());
        eng::Resources::ClearCache();
        SaveStore::Install(std::make_unique<SaveStore>(m_dataDir.str(), TestSettings(), m_clock));
        eng::Random::Seed(11);
    }
    // The base teardown runs first, while the asset root and save store are still in place. The
    // cache is emptied before the old root returns, so later tests don't get assets from this
    // folder. The store is removed here, while the directory and clock it was given still exist as
    // members.
    void TearDown() override {
        EngineFixture::TearDown();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot(m_oldRoot);
        SaveStore::Install(nullptr);
    }

private:
    std::string m_oldRoot;
    testsupport::TempDir m_dataDir;
    eng::FakeClock m_clock{TestDate(2024, 5, 1, 10, 0, 0), 0};
};

// An empty set counts as registered, so a template without components is expected to load.
bool AllRegistered(const std::set<std::string>& types) {
    return std::all_of(types.begin(), types.end(), [](const std::string& t) { return eng::TypeRegistry::Global().Find(t); });
}

} // namespace

TEST(ContentgenOutput, CommittedFilesEqualAFreshRender) {
    // After changing a template or a level: cmake --build build --target contentgen && ./build/tools/contentgen assets
    for (const auto& [relative, text] : Catalog().Files()) {
        SCOPED_TRACE(relative);
        // A missing file ends the test at once, while a differing one is only recorded, so one run
        // lists the stale files. The texts are compared inside EXPECT_TRUE so that a failure
        // prints the short hint and not two whole files.
        ASSERT_TRUE(fs::exists(AssetDir / relative)) << "not committed; run contentgen";
        EXPECT_TRUE(Read(AssetDir / relative) == text) << "differs from a fresh render; run contentgen";
    }
    // The generator's folders keep no leftovers of renamed templates; level scenes are all made.
    for (const std::string& folder : content::GeneratedFolders()) {
        // The opposite direction to the loop above: each file on disk must have a catalog entry.
        // Paths are made relative with forward slashes, because that is the form of the catalog's
        // keys.
        for (const auto& entry : fs::recursive_directory_iterator(AssetDir / folder)) {
            std::string relative = fs::relative(entry.path(), AssetDir).generic_string();
            if (entry.is_regular_file()) {
                EXPECT_TRUE(Catalog().Files().contains(relative)) << relative << " is not made by contentgen";
            }
        }
    }
    for (const auto& entry : fs::directory_iterator(AssetDir / "Scenes")) {
        std::string stem = entry.path().stem().string();
        // Only scenes with an all-digit name are levels: 12.json has the stem 12 and must be in
        // the catalog as Scenes/12.json. Other scenes may be written by hand and are left alone.
        // The empty check is needed because all_of is true for an empty string.
        if (!stem.empty() && std::all_of(stem.begin(), stem.end(), ::isdigit)) {
            EXPECT_TRUE(Catalog().Files().contains("Scenes/" + stem + ".json")) << stem << " is not made by contentgen";
        }
    }
}

TEST(ContentgenOutput, TemplatesOfTheContractArePresent) {
    const auto in = content::ContentInputs::Load(AssetDir);
    for (const HeroItem& hero : in.heroes) {
        EXPECT_FALSE(Generated("Prefabs/Hero/Shooter" + hero.name).is_null()) << hero.name;
        EXPECT_FALSE(Generated("Prefabs/Hero/Enemy" + hero.name).is_null()) << hero.name;
    }
    for (const GunItem& gun : in.guns) EXPECT_FALSE(Generated("Prefabs/Gun/" + gun.Prefab).is_null()) << gun.Prefab;
    for (const char* path : {"Prefabs/Gun/Gun_15", "Prefabs/Gun/Item_Gatling", "Prefabs/Hero/Hostage1", "Prefabs/Hero/Hostage2",
                             "Prefabs/Hero/Hostage3", "Prefabs/Effects/Shoot_Collide", "Prefabs/Effects/Aciding"})
        EXPECT_FALSE(Generated(path).is_null()) << path;
    // Every chapter's tile has its three terrain materials.
    for (const ChapterItem& chapter : in.chapters)
        for (const char* kind : {"Terrain_", "TileBgMaterial_", "TileMaterial_"})
            EXPECT_FALSE(Generated(std::string("TilemapMaterial/") + kind + chapter.tile).is_null()) << chapter.tile;
}

TEST_F(ContentgenAssets, EveryTemplateLoadsOnceItsTypesAreRegistered) {
    // Templates whose components are all registered must load cleanly. The hero, gun and level base
    // templates also name the level manager, hero, gun and HUD types; they load once those register.
    std::vector<std::string> loaded, waiting;
    for (const std::string& path : GeneratedUnder("Prefabs/")) {
        SCOPED_TRACE(path);
        std::set<std::string> types;
        CollectTypes(Generated(path), types);
        if (!AllRegistered(types)) {
            waiting.push_back(path);
            continue;
        }
        // A new capture for each template, so a logged line is blamed on the template that caused
        // it. Loading can return an object and still log a problem, hence both checks.
        eng::LogCapture log;
        EXPECT_NE(eng::Resources::LoadTemplate(path), nullptr);
        EXPECT_TRUE(log.Lines().empty()) << log.Text();
        loaded.push_back(path);
    }
    // The characters, bullets and effects need only the engine and the characters' own types.
    for (const char* must : {"Prefabs/Hero/EnemyTobin", "Prefabs/Hero/Hostage3", "Prefabs/Rig/Character", "Prefabs/Bullet/Bullet",
                             "Prefabs/Bullet/ShotgunBullet2", "Prefabs/Bullet/BulletHitTrigger", "Prefabs/Effects/Blood_Hit",
                             "Prefabs/Level/LevelWords"})
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), must), loaded.end()) << must << " did not load";
    // A template may wait only for the types listed here. This keeps a misspelt component type
    // from quietly moving its template out of the load check. The last condition matches the
    // marker from CollectTypes: a missing template under Prefabs/UI/ is accepted, one under
    // Prefabs/Gun/ is not.
    for (const std::string& path : waiting) {
        std::set<std::string> types;
        CollectTypes(Generated(path), types);
        for (const std::string& t : types)
            EXPECT_TRUE(eng::TypeRegistry::Global().Find(t) || t == "Shooter" || t == "PlayReloadAni" || t == "Gun" ||
                        t == "gameplay.GameManager" || t == "CreatShooter" || t == "CameraFOVFix" || t == "UIManager" ||
                        t.starts_with("<missing template Prefabs/UI/"))
                << path << " names " << t;
    }
}

TEST_F(ContentgenAssets, AnimationsLoadAndEveryCurveFindsItsBone) {
    eng::LogCapture log;
    for (const std::string& path : GeneratedUnder("Anim/Library/")) EXPECT_NE(eng::Resources::Load<eng::SpriteLibraryAsset>(path), nullptr) << path;
    for (const char* path : {"Anim/Hero/Shooter", "Anim/Enemy/Enemy", "Anim/Gun/Gun"})
        EXPECT_NE(eng::Resources::Load<eng::AnimatorController>(path), nullptr) << path;
    EXPECT_TRUE(log.Lines().empty()) << log.Text();

    // Clips of the characters animate bones below the rig object; a misspelt path would be skipped
    // in play, so each must be found in the character rig.
    json rig = Generated("Prefabs/Rig/Character").at("children")[0];
    // Walks a slash-separated path one name at a time. For pelvis/torso it looks for a child
    // pelvis, then asks that child for torso; there the head equals the whole path and the answer
    // is true. The rest is cut off only when a slash follows the head, so the substr stays in
    // range. The rig object's own name is not part of the path. It is a std::function because the
    // lambda calls itself.
    std::function<bool(const json&, const std::string&)> has = [&](const json& node, const std::string& path) {
        std::string head = path.substr(0, path.find('/'));
        for (const json& child : node.value("children", json::array()))
            if (child.value("name", "") == head) return head == path || has(child, path.substr(head.size() + 1));
        return false;
    };
    int clips = 0;
    for (const std::string& prefix : {std::string("Anim/Hero/"), std::string("Anim/Enemy/")})
        for (const std::string& path : GeneratedUnder(prefix)) {
            json clip = Generated(path);
            // The same folders also hold files that aren't clips, such as the Shooter controller
            // loaded above; they have no curves and are skipped.
            if (!clip.contains("curves")) continue;
            ++clips;
            EXPECT_NE(eng::Resources::Load<eng::AnimationClip>(path), nullptr) << path;
            for (const json& curve : clip.at("curves")) EXPECT_TRUE(has(rig, curve.at("path"))) << path << ": " << curve.at("path");
        }
    // Guards against an empty pass: if a prefix stopped matching, the loops would check nothing
    // and still succeed.
    EXPECT_GE(clips, 20);
}

TEST(ContentgenAnimations, LoopingStatesEndWhereTheyBegin) {
    // A clip that can fill a looping state's slot must end in the pose it starts from, or the body
    // snaps at every turn of the loop.
    content::HeroClipLists hero = content::HeroClips();
    content::EnemyClipLists enemy = content::EnemyClips();
    std::vector<std::string> looping;
    for (const auto* list : {&hero.idle, &hero.success, &hero.normal, &enemy.idle, &enemy.falldown, &enemy.victory, &enemy.passive})
        looping.insert(looping.end(), list->begin(), list->end());
    looping.push_back("Anim/Hero/Hero_shanshuo");
    for (const std::string& path : looping) {
        json clip = Generated(path);
        ASSERT_FALSE(clip.is_null()) << path;
        for (const json& curve : clip.at("curves")) {
            const json& keys = curve.at("keys");
            // Values are compared exactly, so the first and last key must be written with the same
            // number. The last key must also sit at the clip's length, which puts the matching
            // pose right where the loop wraps: with a length of 1.2, the closing key belongs at
            // 1.2.
            EXPECT_EQ(keys.front().at("v"), keys.back().at("v")) << path << ": " << curve.at("path") << " " << curve.at("property");
            EXPECT_DOUBLE_EQ(keys.back().at("t").get<double>(), clip.at("length").get<double>()) << path;
        }
    }
}

TEST_F(ContentgenAssets, LibrariesShowOnlyPicturesThatExist) {
    for (const std::string& path : GeneratedUnder("Anim/Library/")) {
        // Kept in a named variable because items() only refers to the JSON it iterates; calling it
        // on a temporary would leave the loop with a dangling reference.
        const json library = Generated(path);
        for (const auto& [category, labels] : library.at("categories").items()) {
            EXPECT_TRUE(labels.contains("00") && labels.contains("01")) << path << " " << category;
            for (const auto& [label, picture] : labels.items())
                EXPECT_TRUE(fs::exists(AssetDir / (picture.get<std::string>() + ".vec.json"))) << path << ": " << picture;
        }
    }
}

TEST_F(ContentgenAssets, ACharacterStandsLetsABulletThroughAndFallsAsARagdoll) {
    LoadScene("1", [](eng::Scene&) {});
    eng::CreateObject("GameManager")->AddComponent<GameManager2>();
    eng::CreateObject("Hero")->SetTag("Player");
    eng::Instantiate(*eng::Resources::LoadTemplate("Prefabs/Level/LevelWords"), nullptr);
    eng::GameObject* ground = eng::CreateObject("Ground");
    // Centred at -1 with a height of 2, the ground has its top at y = 0, the level that the checks
    // on the standing enemy and the fallen head rely on.
    ground->transform().SetPosition({0, -1, 0});
    ground->AddComponent<eng::BoxCollider2D>()->SetSize({20, 2});

    const eng::GameObject* enemyTemplate = eng::Resources::LoadTemplate("Prefabs/Hero/EnemyKip");
    ASSERT_NE(enemyTemplate, nullptr);
    // Starts slightly above the ground and gets 50 frames of 0.02, one second, to settle.
    eng::GameObject* enemy = eng::Instantiate(*enemyTemplate, {2, 0.05f, 0}, {0, 0, 0}, nullptr);
    // Set by hand so that the one death below must bring the count from 1 to 0.
    GameManager2::Instance()->EnemyCount = 1;
    RunFrames(50, 0.02f);
    EXPECT_NEAR(enemy->transform().position().y, 0, 0.03) << "stands on its box";

    const eng::GameObject* bulletTemplate = eng::Resources::LoadTemplate("Prefabs/Bullet/Bullet");
    ASSERT_NE(bulletTemplate, nullptr);
    eng::GameObject* bullet = eng::Instantiate(*bulletTemplate, {-3, 1.2f, 0}, {0, 0, 0}, nullptr);
    bullet->GetComponent<Bullet>()->SetDirection({1, 0});
    RunFrames(30, 0.02f);
    // The enemy stands at x = 2 and the bullet starts at -3, so passing 4 within 0.6 seconds means
    // it crossed the enemy and kept going.
    EXPECT_GT(bullet->transform().position().x, 4) << "passes through the character without bouncing";
    Enemy* e = enemy->GetComponent<Enemy>();
    EXPECT_EQ(e->state, Enemy::EnemyState::Dead);
    EXPECT_EQ(GameManager2::Instance()->EnemyCount, 0);

    // The ragdoll's parts fall onto the ground and stay above it.
    RunFrames(100, 0.02f);
    eng::GameObject* head = enemy->Find("Kip/pelvis/torso/head");
    ASSERT_NE(head, nullptr);
    // Below 1 shows that the head really dropped; the lower bound allows it to sink slightly into
    // the ground's top at 0 but not to fall through.
    EXPECT_LT(head->transform().position().y, 1.0f);
    EXPECT_GT(head->transform().position().y, -0.1f);
    EXPECT_TRUE(enemy->Find("Kip/pelvis/torso/head/headDead")->activeSelf()) << "the dead face shows";
}

TEST(ContentgenLevels, EveryCharacterAndTheHeroStandOnGround) {
    // A level scene's spots put feet on a terrain piece's top: just below is solid, just above free.
    auto inside = [](const content::TerrainPiece& p, double x, double y) {
        bool in = false;
        const auto& o = p.outline;
        // Even-odd test: counts the edges that a ray going right from the point crosses, j being
        // the corner before i. In a box from (0,0) to (2,1), the point (1,0.5) crosses only the
        // edge at x = 2, so it is inside. Horizontal edges fail the first condition, which also
        // keeps the division from being by zero. An empty outline never enters the loop and gives
        // false.
        for (std::size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
            if ((o[i].second > y) != (o[j].second > y) &&
                x < (o[j].first - o[i].first) * (y - o[i].second) / (o[j].second - o[i].second) + o[i].first)
                in = !in;
        return in;
    };
    // A prop's template that has no loose body stays where it is placed (a fixed box, a pipe, a
    // pool, a pickup's spot); a loose one must stand on something.
    auto loose = [](const std::string& prefab) {
        std::ifstream file(AssetDir / (prefab + ".json"));
        const nlohmann::json t = nlohmann::json::parse(file, nullptr, false, true);
        // The first Rigidbody2D among the template's own components decides, and a missing
        // bodyType reads as Dynamic. A file that can't be parsed gives no object, so value()
        // throws and the test fails.
        for (const nlohmann::json& c : t.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "Rigidbody2D") return c.value("bodyType", "Dynamic") != "Static";
        return false;
    };
    const auto in = content::ContentInputs::Load(AssetDir);
    ASSERT_GE(content::LevelDesigns().size(), 10u);
    for (const content::LevelDesign& d : content::LevelDesigns()) {
        SCOPED_TRACE("level " + std::to_string(d.number));
        // Inside one of the level's one-unit boxes, other than `self`.
        auto inBox = [&](double x, double y, const content::PropSpot* self) {
            return std::any_of(d.props.begin(), d.props.end(), [&](const content::PropSpot& b) {
                // The box itself is excluded by address, so `self` must refer to an element of
                // d.props and not to a copy.
                return &b != self && std::fabs(x - b.at.x) < 0.5 && std::fabs(y - b.at.y) < 0.5;
            });
        };
        // On the ledge a switch lowers: 3 units wide, its top 0.3 under the switch and its middle
        // 3.5 to the switch's left.
        auto onLedge = [&](double x, double y) {
            return std::any_of(d.props.begin(), d.props.end(), [&](const content::PropSpot& b) {
                // With a switch at (5, 3) the ledge spans x from 0 to 3 and y from 2.3 to 2.7;
                // feet at 2.7 are probed at 2.65 and count as standing.
                return b.prefab == content::SwitchLedgePrefab && std::fabs(x - (b.at.x - 3.5)) < 1.5 && y < b.at.y - 0.3 &&
                       y > b.at.y - 0.7;
            });
        };
        std::vector<content::Spot> spots = d.enemies;
        spots.push_back(d.hero);
        for (const auto& h : d.hostages) spots.push_back(h.at);
        for (const content::Spot& s : spots) {
            bool below = inBox(s.x, s.y - 0.05, nullptr) || onLedge(s.x, s.y - 0.05), above = false;
            for (const content::TerrainPiece& p : d.terrain) {
                below |= inside(p, s.x, s.y - 0.05);
                // Two probes for free space: just over the feet and near the top of the scaled
                // character, so a low ceiling is caught too.
                above |= inside(p, s.x, s.y + 0.05) || inside(p, s.x, s.y + 1.9 * content::CharacterScale);
            }
            EXPECT_TRUE(below && !above) << "spot " << s.x << ", " << s.y;
            EXPECT_LT(std::fabs(s.x), 5.9) << "on screen";
        }
        // A loose box (one unit) stands on terrain or another box, not in terrain; a fixed prop is
        // not in terrain; a hung prop's hook is just under terrain.
        for (const content::PropSpot& prop : d.props) {
            // A hung prop is placed by its hook, so it needs terrain 0.05 above and none 0.05
            // below, and skips the standing checks.
            if (content::IsHungProp(prop.prefab)) {
                bool over = false, clear = true;
                for (const content::TerrainPiece& p : d.terrain) {
                    over |= inside(p, prop.at.x, prop.at.y + 0.05);
                    clear &= !inside(p, prop.at.x, prop.at.y - 0.05);
                }
                EXPECT_TRUE(over && clear) << prop.prefab << " hangs at " << prop.at.x << ", " << prop.at.y;
                continue;
            }
            const bool free = loose(prop.prefab);
            // Props are placed by their centre, so 0.55 down is 0.05 beneath a one-unit box. A box
            // at y = 0.5 on ground with its top at 0 probes -0.05, which is solid, and the 0.45
            // probe below lands at 0.05, which must be free. A fixed prop starts out as supported,
            // so only the terrain check can fail it.
            bool below = !free || inBox(prop.at.x, prop.at.y - 0.55, &prop), inTerrain = false;
            bool leftCorner = false, rightCorner = false; // a lid over a gap rests on both sides
            for (const content::TerrainPiece& p : d.terrain) {
                below |= inside(p, prop.at.x, prop.at.y - 0.55);
                leftCorner |= inside(p, prop.at.x - 0.4, prop.at.y - 0.55);
                rightCorner |= inside(p, prop.at.x + 0.4, prop.at.y - 0.55);
                inTerrain |= (free && inside(p, prop.at.x, prop.at.y - 0.45)) || inside(p, prop.at.x, prop.at.y);
            }
            // Combined after the loop because the two sides may be different terrain pieces. A box
            // at x = 2 over a gap from 1.7 to 2.3 misses with its centre probe, but the corners at
            // 1.6 and 2.4 both find ground.
            below |= leftCorner && rightCorner;
            EXPECT_TRUE(below && !inTerrain) << prop.prefab << " at " << prop.at.x << ", " << prop.at.y;
        }
        // The stage row holds the level's bullets and its enemy count.
        ASSERT_LE(static_cast<std::size_t>(d.number), in.stages.size());
        // Level numbers start at 1 and rows at 0, so level 1 uses the first row. The assertion
        // before it keeps a level without a row from reading past the end.
        const StageItem& row = in.stages[static_cast<std::size_t>(d.number - 1)];
        EXPECT_EQ(row.enemy, static_cast<int>(d.enemies.size()));
        // The three-star value must leave at least one bullet spare: with 5 bullets it may be 4 at
        // most.
        EXPECT_LE(row.star3, row.bullet - 1);
    }
}
