/*
 * Writes small JSON scenes and templates into a temporary folder, makes it the content root and
 * loads them through the engine. Good content must arrive in the objects with its overrides
 * applied and its "@id" references pointing at the right copies. Bad content must make the load
 * return false and log a message that says where the fault is. The content root, the template
 * cache and the type registry are shared by the whole process, so the fixture sets up and restores
 * the first, clears the second and adds to the third once.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace eng;

namespace {

enum class GunKind { Pistol, Rifle };

// Has one field for each kind of value these tests load: float, whole number, enum, text, vector,
// colour, a reference and a list of references. The JSON keys are the names registered in SetUp.
struct Gun : Component {
    float speed = 1;
    int ammo = 0;
    GunKind kind = GunKind::Pistol;
    std::string sound;
    Vec2 muzzle;
    Color tint;
    // Written in JSON as "@" and the id of the object meant.
    Handle<GameObject> cursor;
    // The JSON names objects here too, but each handle receives the Gun component on the object
    // named.
    std::vector<Handle<Gun>> spares;
};

} // namespace

// The specialisation belongs to eng and cannot be written inside the unnamed namespace, so that
// one is closed above and opened again below. It must also stand before the Field call that first
// uses it for GunKind.
template <> struct eng::EnumNames<GunKind> {
    static constexpr bool defined = true;
    static constexpr std::pair<GunKind, const char*> names[] = {{GunKind::Pistol, "Pistol"}, {GunKind::Rifle, "Rifle"}};
};

namespace {

class SceneLoadingTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The registry outlives the fixture while SetUp runs before each test, so the type is
        // registered the first time only.
        if (!TypeRegistry::Global().Find("Gun"))
            TypeRegistry::Global()
                .Register<Gun>("Gun")
                .Field("speed", &Gun::speed)
                .Field("ammo", &Gun::ammo)
                .Field("kind", &Gun::kind)
                .Field("sound", &Gun::sound)
                .Field("muzzle", &Gun::muzzle)
                .Field("tint", &Gun::tint)
                .Field("cursor", &Gun::cursor)
                .Field("spares", &Gun::spares);
        oldRoot = Resources::Root();
        Resources::SetRoot(dir.str());
        // Cleared after the root has changed, so that a template cached under the same path from
        // another root is not handed out here.
        Resources::ClearCache();
        // The cursor field refers to "cur" inside the same template, and that object is inactive:
        // a reference must be resolved whether or not its target is active.
        dir.Write("Prefabs/Gun.json", R"({
            "name": "Gun", "tag": "Weapon",
            "components": [{"type": "Gun", "speed": 2.5, "ammo": 3, "kind": "Rifle", "cursor": "@cur"}],
            "children": [
              {"name": "Muzzle", "position": [0.5, 0]},
              {"name": "Cursor", "id": "cur", "active": false}
            ]
        })");
    }
    void TearDown() override {
        // The cache is emptied along with the change of root, or templates read from this test's
        // folder would still be there for the next test.
        Resources::SetRoot(oldRoot);
        Resources::ClearCache();
        EngineFixture::TearDown();
    }
    testsupport::TempDir dir;
    std::string oldRoot;
};

TEST_F(SceneLoadingTest, InstancesWithOverridesAndReferencesRemappedToTheCopy) {
    // Override keys are child paths within the copy, and "" is the copy's own root. Ammo goes from
    // the template's 3 to 7 and Muzzle moves from x 0.5 to 0.75, while speed 2.5 and kind Rifle
    // have no override and stay.
    dir.Write("Scenes/Level.json", R"({
        // comments are allowed
        "objects": [
          {"name": "Hero", "id": "hero", "layer": "BodyHitEnemy", "position": [1, 2], "rotation": 90, "scale": 2,
           "children": [
             {"template": "Prefabs/Gun", "id": "gun", "name": "HandGun",
              "overrides": {"": {"components": {"Gun": {"ammo": 7, "tint": "#FF000080"}}},
                            "Muzzle": {"position": [0.75, 0.25]}}}
           ]},
          {"name": "Spare", "components": [{"type": "Gun", "spares": ["@gun"], "muzzle": [1, -1]}]}
        ]
    })");
    ASSERT_TRUE(engine->Scenes().LoadSceneNow("Level"));
    GameObject* hero = Find("Hero");
    ASSERT_NE(hero, nullptr);
    // The layer is written by name and arrives as its number.
    EXPECT_EQ(hero->layer(), 9);
    // A rotation given as a single number is a turn about z.
    EXPECT_FLOAT_EQ(hero->transform().localEulerAngles().z, 90);
    GameObject* gunObj = hero->Find("HandGun");
    ASSERT_NE(gunObj, nullptr);
    EXPECT_EQ(gunObj->tag(), "Weapon");
    auto* gun = gunObj->GetComponent<Gun>();
    EXPECT_FLOAT_EQ(gun->speed, 2.5f);
    EXPECT_EQ(gun->ammo, 7);
    EXPECT_EQ(gun->kind, GunKind::Rifle);
    // The last two hex digits of the tint are the alpha: 80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(gun->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(gunObj->Find("Muzzle")->transform().localPosition().x, 0.75f);
    // The template's own reference points at this copy's cursor, not the template's.
    ASSERT_TRUE(gun->cursor);
    EXPECT_EQ(gun->cursor.Get(), gunObj->Find("Cursor"));
    auto* spare = Find("Spare")->GetComponent<Gun>();
    ASSERT_EQ(spare->spares.size(), 1u);
    // "@gun" is used in one root object and defined deep inside another, so ids are shared by the
    // whole scene.
    EXPECT_EQ(spare->spares[0].Get(), gun);
    // A run-time copy of a live object remaps the same way.
    GameObject* copy = Instantiate(*gunObj);
    EXPECT_EQ(copy->GetComponent<Gun>()->cursor.Get(), copy->Find("Cursor"));
    EXPECT_EQ(copy->GetComponent<Gun>()->ammo, 7);
}

TEST_F(SceneLoadingTest, BrokenContentFailsNamingTheFileAndTheKey) {
    struct Case {
        const char* scene;
        // A part of the log text, not all of it. Entries that end in "position: " pin down the
        // place and leave the reason's wording free.
        const char* expect;
    };
    // The numbers sit just past different limits. 1e39 is beyond a float, whose largest value is
    // about 3.4e38. 1e400 is beyond even a double, so for it only the file name is expected. 2e6
    // and -1e38 fit a float and are still refused as a position and a scale. 3000000000 is above
    // the largest int, 2147483647.
    const Case cases[] = {
        {R"({"objects": [{"name": "a", "components": [{"type": "Gun", "speed": "fast"}]}]})",
         "Scenes/Broken.json: objects[0].components[0].speed: expected a number"},
        {R"({"objects": [{"name": "a", "components": [{"type": "Gun", "sped": 1}]}]})",
         "Scenes/Broken.json: objects[0].components[0].sped: unknown field of Gun"},
        {R"({"objects": [{"name": "a", "colour": 1}]})", "Scenes/Broken.json: objects[0].colour: unknown key"},
        {R"({"objects": [{"components": [{"type": "Nope"}]}]})",
         "objects[0].components[0].type: unknown component type \"Nope\""},
        {R"({"objects": [{"template": "Prefabs/Gun", "overrides": {"Barrel": {"active": false}}}]})",
         "objects[0].overrides.\"Barrel\": the copy has no child \"Barrel\""},
        {R"({"objects": [{"components": [{"type": "Gun", "cursor": "@nobody"}]}]})", "no object \"@nobody\""},
        {R"({"objects": [{"components": [{"type": "Gun", "kind": "Laser"}]}]})", "unknown value \"Laser\""},
        {R"({"objects": [{"layer": "Nowhere"}]})", "unknown layer \"Nowhere\""},
        // Transforms that no physics or drawing can use, and numbers beyond their field's type.
        {R"({"objects": [{"name": "a", "position": [1e39, 0]}]})", "Scenes/Broken.json: objects[0].position: "},
        {R"({"objects": [{"name": "a", "position": [1e400, 0]}]})", "Scenes/Broken.json: "},
        {R"({"objects": [{"name": "a", "position": [0, 2e6, 0]}]})", "Scenes/Broken.json: objects[0].position: "},
        {R"({"objects": [{"name": "a", "rotation": 1e39}]})", "Scenes/Broken.json: objects[0].rotation: "},
        {R"({"objects": [{"name": "a", "rotation": [0, 0, -1e30]}]})", "Scenes/Broken.json: objects[0].rotation: "},
        {R"({"objects": [{"name": "a", "scale": -1e38}]})", "Scenes/Broken.json: objects[0].scale: "},
        {R"({"objects": [{"name": "a", "scale": [1, 1e39]}]})", "Scenes/Broken.json: objects[0].scale: "},
        {R"({"objects": [{"template": "Prefabs/Gun", "overrides": {"Muzzle": {"position": [3e7, 0]}}}]})",
         "objects[0].overrides.\"Muzzle\".position: "},
        {R"({"objects": [{"components": [{"type": "Gun", "ammo": 1e10}]}]})",
         "objects[0].components[0].ammo: expected a whole number from -2147483648 to 2147483647"},
        {R"({"objects": [{"components": [{"type": "Gun", "ammo": 1e300}]}]})",
         "objects[0].components[0].ammo: expected a whole number from"},
        {R"({"objects": [{"components": [{"type": "Gun", "ammo": 3000000000}]}]})",
         "objects[0].components[0].ammo: expected a whole number from"},
        {R"({"objects": [{"components": [{"type": "Gun", "ammo": -18446744073709551615}]}]})",
         "objects[0].components[0].ammo: "},
        {R"({"objects": [{"components": [{"type": "Gun", "kind": 5000000000}]}]})",
         "objects[0].components[0].kind: expected a whole number from"},
        {R"({"objects": [{"components": [{"type": "Gun", "speed": 1e39}]}]})",
         "objects[0].components[0].speed: a number beyond the range of a float"},
        {R"({"objects": [{"components": [{"type": "Gun", "muzzle": [0, -1e39]}]}]})",
         "objects[0].components[0].muzzle: a number beyond the range of a float"},
        {R"({"objects": [{"layer": 1e10}]})", "objects[0].layer: expected a whole number from"},
    };
    for (const Case& c : cases) {
        // The same file is overwritten for each case, so LoadSceneNow has to read it afresh each
        // time.
        dir.Write("Scenes/Broken.json", c.scene);
        // A new capture for each case, so a message from an earlier one cannot satisfy this check.
        LogCapture cap;
        EXPECT_FALSE(engine->Scenes().LoadSceneNow("Broken")) << c.scene;
        EXPECT_TRUE(cap.Contains(c.expect)) << "wanted: " << c.expect << "\ngot: " << cap.Text();
    }
}

TEST_F(SceneLoadingTest, TemplatesThatIncludeThemselvesFailNamingTheCycle) {
    dir.Write("Prefabs/Loop.json", R"({"name": "Loop", "children": [{"template": "Prefabs/Loop"}]})");
    dir.Write("Prefabs/Ping.json", R"({"name": "Ping", "children": [{"template": "Prefabs/Pong"}]})");
    dir.Write("Prefabs/Pong.json", R"({"name": "Pong", "children": [{"name": "x", "children": [{"template": "Prefabs/Ping"}]}]})");
    struct Case { const char* tmpl; const char* expect; };
    // The message names the file where the repeated include stands. Loading Ping goes to Pong and
    // back to Ping, so the fault is placed in Pong.json and the chain of files follows it.
    const Case cases[] = {
        {"Prefabs/Loop", "Prefabs/Loop.json: children[0].template: template \"Prefabs/Loop\" includes itself"},
        {"Prefabs/Ping", "Prefabs/Pong.json: children[0].children[0].template: template \"Prefabs/Ping\" includes itself"
                         " (Prefabs/Ping.json, Prefabs/Pong.json, Prefabs/Ping.json)"},
    };
    for (const Case& c : cases) {
        dir.Write("Scenes/Cycle.json", std::string(R"({"objects": [{"template": ")") + c.tmpl + R"("}]})");
        LogCapture cap;
        EXPECT_FALSE(engine->Scenes().LoadSceneNow("Cycle"));
        EXPECT_TRUE(cap.Contains(c.expect)) << "wanted: " << c.expect << "\ngot: " << cap.Text();
        // Leaves no template of this case in the cache when the next one starts.
        Resources::ClearCache();
    }
}

TEST_F(SceneLoadingTest, ObjectsNestedThousandsDeepFailInsteadOfOverflowingTheStack) {
    std::string deep;
    const int levels = 100000;
    // With levels = 2 the two loops would give {"children": [{"children": []}]}: one object inside
    // the other, the innermost with an empty list.
    for (int i = 0; i < levels; ++i) deep += R"({"children": [)";
    for (int i = 0; i < levels; ++i) deep += "]}";
    dir.Write("Scenes/Deep.json", R"({"objects": [)" + deep + "]}");
    // Through a template too: the depth counts across the files.
    dir.Write("Prefabs/Deep.json", deep);
    // The scene itself is one level deep, and the text in the template is a complete object, so
    // all the nesting comes from the template file.
    dir.Write("Scenes/DeepTemplate.json", R"({"objects": [{"template": "Prefabs/Deep"}]})");
    for (const char* scene : {"Deep", "DeepTemplate"}) {
        LogCapture cap;
        EXPECT_FALSE(engine->Scenes().LoadSceneNow(scene));
        EXPECT_TRUE(cap.Contains("objects nest deeper than")) << cap.Text().substr(0, 500);
        // The file named is the one being read when the limit is passed, which for the second
        // scene is the template and not the scene.
        EXPECT_TRUE(cap.Contains(std::string(scene) == "Deep" ? "Scenes/Deep.json" : "Prefabs/Deep.json"))
            << cap.Text().substr(0, 500);
    }
}

TEST_F(SceneLoadingTest, MissingAssetsAreNullAndPathsCannotEscapeTheRoot) {
    LogCapture cap;
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Nothing"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("../outside"), nullptr);
    // Normalise gives an empty result for a path it refuses: here an absolute one, and below one
    // whose second ".." climbs above the root after the first has undone "a".
    EXPECT_FALSE(Resources::Normalise("/etc/passwd"));
    EXPECT_FALSE(Resources::Normalise("a/../../b"));
    // The doubled slash and the "." segment drop out, so different spellings of a path come to the
    // same text.
    EXPECT_EQ(*Resources::Normalise("UI//gunpicture/./p_00"), "UI/gunpicture/p_00");
    EXPECT_FALSE(engine->Scenes().SceneExists("NoSuchScene"));
    // Asking for an unknown scene must not throw; it leaves a log message with the name, caught by
    // the capture opened at the top.
    engine->Scenes().LoadScene("NoSuchScene");
    EXPECT_TRUE(cap.Contains("NoSuchScene"));
}

} // namespace
