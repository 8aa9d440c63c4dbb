/*
 * Checks the stage that shows a hero or a gun as a preview copy at a marker object. The fixture
 * writes small templates holding a probe component into a temporary asset folder, points the
 * resource root there and builds the stage with its two markers. The probe logs how it was started
 * and which skin it was given, so the tests can see that the preview mark is set before Start.
 * Removing a preview works through the handle the stage keeps to its latest copy.
 */
#include "game/foundation/ModelPreviewStage.h"

#include "FoundationUiFixture.h"
#include "game/foundation/CreatHeroMessageShow.h"
#include "game/foundation/PreviewModel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Stands in for the hero controller and the gun: records the preview mark it starts with.
class PreviewProbe : public eng::Component, public PreviewModel {
public:
    // One log for all probes, because they are created from templates and destroyed by the stage,
    // so a test can't hold on to each. SetUp empties it between tests.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    bool isCapsuleShow = false;
    void SetCapsuleShow(bool on) override { isCapsuleShow = on; }
    void ChangeSkinForMessage(int id, int skinid) override {
        Log().push_back("skin " + std::to_string(id) + "/" + std::to_string(skinid));
    }

private:
    // Logs the mark as it stands when Start runs; a mark set later would leave a 0 here.
    void Start() override { Log().push_back(std::string("start preview=") + (isCapsuleShow ? "1" : "0")); }
};

class ModelPreviewStageTest : public FoundationUiFixture {
protected:
    void SetUp() override {
        FoundationUiFixture::SetUp();
        // The type registry is global and outlives a test, so the probe is registered just once
        // for all tests in the process.
        if (!eng::TypeRegistry::Global().Find("PreviewProbe"))
            eng::TypeRegistry::Global().Register<PreviewProbe>("PreviewProbe");
        PreviewProbe::Log().clear();
        // Hero 7's row is "Quill"; gun 2's template is "Gun_Wren".
        assets.Write("Prefabs/Hero/ShooterQuill.json",
                     R"({"name": "ShooterQuill", "children": [{"name": "Body", "components": [{"type": "PreviewProbe"}]}]})");
        assets.Write("Prefabs/Gun/Gun_Wren.json", R"({"name": "Gun_Wren", "components": [{"type": "PreviewProbe"}]})");
        // The shipped tables name the templates; the tables are read from the same asset folder.
        std::filesystem::copy(std::string(RICOCHET_ASSET_DIR) + "/DataAssets", assets.path() / "DataAssets");
        previousRoot = eng::Resources::Root();
        eng::Resources::SetRoot(assets.str());
        // Templates cached under the former root would otherwise be served in place of the ones
        // written above.
        eng::Resources::ClearCache();

        LoadScene("Main");
        eng::GameObject* go = eng::CreateObject("HeroMessageShow");
        // Away from the origin, so that mixing up local and world positions shows: the hero's
        // marker at local (1, 2) has to give (51, 2).
        go->transform().SetPosition({50, 0, 0});
        stage = go->AddComponent<CreatHeroMessageShow>();
        eng::GameObject* playerPos = eng::CreateObject("PlayerPos", go);
        playerPos->transform().SetLocalPosition({1, 2, 0});
        playerPos->transform().SetLocalScale({3, 3, 1});
        playerPos->transform().SetLocalEulerAngles({0, 180, 0});
        eng::GameObject* gunPos = eng::CreateObject("GunPos", go);
        gunPos->transform().SetLocalPosition({-1, 0, 0});
        gunPos->transform().SetLocalScale({2, 2, 1});
        stage->PlayerPos = playerPos;
        stage->GunPos = gunPos;
    }
    void TearDown() override {
        eng::Resources::SetRoot(previousRoot);
        FoundationUiFixture::TearDown();
    }

    testsupport::TempDir assets;
    std::string previousRoot;
    CreatHeroMessageShow* stage = nullptr;
};

TEST_F(ModelPreviewStageTest, AHeroIsShownAtItsMarkerAsAPreviewUntilTheScreenRemovesIt) {
    stage->DesObj(); // an empty stage: nothing happens
    stage->CreatHero(7);
    eng::GameObject* hero = stage->player.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name(), "ShooterQuill(Clone)");
    EXPECT_EQ(hero->parent(), &stage->gameObject());
    EXPECT_EQ(hero->transform().position(), (eng::Vec3{51, 2, 0}));
    EXPECT_EQ(hero->transform().localScale(), (eng::Vec3{3, 3, 1}));
    EXPECT_FLOAT_EQ(hero->transform().eulerAngles().y, 180) << "it faces the way the marker does";
    RunFrames(1);
    EXPECT_EQ(PreviewProbe::Log(), std::vector<std::string>{"start preview=1"}) << "marked before it starts";

    stage->ChangeSkin(7, 1);
    EXPECT_EQ(PreviewProbe::Log().back(), "skin 7/1");
    // The probe sits on the child "Body", so the stage has to search below the root as well to
    // mark it or change its skin.
    PreviewProbe* probe = hero->GetComponentInChildren<PreviewProbe>();
    stage->DesObj();
    // The mark is cleared and the handle emptied at once, while the object itself goes with the
    // next frame. That is why the probe can still be read here and the children are counted after
    // a frame.
    EXPECT_FALSE(probe->isCapsuleShow);
    EXPECT_FALSE(stage->player);
    RunFrames(1);
    EXPECT_EQ(stage->gameObject().childCount(), 2) << "only the markers are left";
}

TEST_F(ModelPreviewStageTest, AGunIsShownAtItsMarkerAndASecondShowLeavesTheFirstCopy) {
    stage->CreatGun(2);
    eng::GameObject* first = stage->gun.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().position(), (eng::Vec3{49, 0, 0}));
    EXPECT_EQ(first->transform().localScale(), (eng::Vec3{2, 2, 1}));
    stage->ChangeGunSkin(2, 0);
    EXPECT_EQ(PreviewProbe::Log().back(), "skin 2/0");

    // The new copy takes over the handle without removing the first. DesObj then reaches just the
    // second, which leaves two markers and the first copy, three children in all.
    stage->CreatGun(2);
    EXPECT_NE(stage->gun.Get(), first);
    stage->DesObj();
    RunFrames(1);
    EXPECT_EQ(stage->gameObject().childCount(), 3) << "the first copy stays where it is";
    stage->ChangeGunSkin(2, 1); // nothing shown: nothing happens
    // An earlier "skin 2/0" is still in the log, so the exact entry is counted instead of
    // expecting an empty log.
    EXPECT_EQ(std::count(PreviewProbe::Log().begin(), PreviewProbe::Log().end(), "skin 2/1"), 0);
}

} // namespace
