/*
 * Tests the loading screen: the scene it picks from the save record or the command line, and the
 * progress it shows on the way there. The display climbs one step a frame whatever the real load
 * does, so frame counts stand for steps and the scene changes in frame 100. The fixture tests
 * drive a loader built by hand in "Load", the `LoadManagerSteps` tests check its static
 * calculations, and the last test runs the whole application twice.
 */
#include "game/foundation/LoadManager.h"

#include "FoundationUiFixture.h"
#include "RecordingServices.h"
#include "engine/app/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class LoadManagerTest : public FoundationUiFixture {
protected:
    void SetUp() override {
        FoundationUiFixture::SetUp();
        // Both possible destinations need a builder. Empty ones are enough, as only the name of
        // the active scene is checked.
        for (const char* name : {"Main", "NewChapteb"}) engine->Scenes().RegisterBuilder(name, [](eng::Scene&) {});
    }

    // "Load" with the loader and its progress text.
    void LoadLoader(float value) {
        LoadScene("Load");
        eng::CreateObject("Catalogue")->AddComponent<RecordingCatalogue>()->calls = &events;
        eng::GameObject* go = eng::CreateObject("LoadManager");
        text = eng::CreateObject("ProgressText", go)->AddComponent<eng::Text>();
        loader = go->AddComponent<LoadManager>();
        // The fields are filled in before the first frame runs, so the loader starts with them.
        loader->ProgressSliderText = text;
        loader->value = value;
    }

    // Counts this one event alone, because the catalogue may record other calls in the same
    // vector.
    int LoadingEvents() const { return static_cast<int>(std::count(events.begin(), events.end(), "loading")); }

    std::vector<std::string> events;
    // Both pointers dangle once the loader has changed the scene, so a test that looks at them
    // afterwards needs a handle.
    eng::Text* text = nullptr;
    LoadManager* loader = nullptr;
};

TEST_F(LoadManagerTest, TheDisplayClimbsOneStepAFrameAndTheNewChapterTakesOverAt100) {
    // False leads to the new chapter and true to the main menu: the flag tells that the first game
    // has been played.
    SaveDataCom::Instance().FirstGame = false;
    LoadLoader(0.2f);
    RunFrames(1);
    EXPECT_EQ(LoadingEvents(), 1);
    EXPECT_EQ(loader->nowProcess, 1);
    RunFrames(49);
    // Frame 50 shows step 50. The text covers what is left above the start value: 0.2 + 0.5 * 0.8
    // = 0.6.
    EXPECT_EQ(text->text, "60.00%");
    RunFrames(49);
    EXPECT_EQ(loader->nowProcess, 99) << "a prepared load still shows every step";
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Load");
    eng::Handle<eng::Text> shown(text);
    RunFrames(1);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "NewChapteb") << "it takes over in the frame that shows 100";
    EXPECT_FALSE(shown) << "the loader ends with its scene";
    EXPECT_EQ(LoadingEvents(), 1);
}

TEST_F(LoadManagerTest, APlayedFirstGameGoesToTheMainMenuWithoutTheLoadingEvent) {
    SaveDataCom::Instance().FirstGame = true;
    LoadLoader(0);
    RunFrames(100);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Main");
    EXPECT_EQ(LoadingEvents(), 0);
}

TEST_F(LoadManagerTest, TheScreenShowsTheChaptersBackgroundATipForTheLevelAndABarThatFollowsTheText) {
    SaveDataCom::Instance().FirstGame = false;
    SaveDataCom::Instance().BossId = 2;
    SaveDataCom::Instance().LevelToShow = 7;
    LoadLoader(0.2f);
    eng::GameObject* bg = eng::CreateObject("Background");
    auto* picture = bg->AddComponent<eng::SpriteRenderer>();
    auto* tip = eng::CreateObject("Tip")->AddComponent<eng::Text>();
    auto* fill = eng::CreateObject("Fill")->AddComponent<eng::Image>();
    loader->Bg = bg;
    loader->Text2 = &tip->gameObject();
    loader->ProgressFill = fill;
    loader->tips = {"one", "two", "three"};
    RunFrames(50);
    EXPECT_EQ(picture->sprite.path(), "Background/Riverbank") << "chapter row 2";
    // Levels count from 1, so the index is (7 - 1) % 3 = 0.
    EXPECT_EQ(tip->text, "one") << "level 7 of three tips in turn";
    EXPECT_EQ(text->text, "60.00%");
    // The bar takes the fraction of the text, 0.6, and not the bare step of 0.5.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);
}

TEST(LoadManagerSteps, ProgressCountsHeldLoadsAsCompleteAndTheTextRunsFromValue) {
    // The step is cut off, not rounded, so 0.899 gives 89. From 0.9 on, where a held load waits,
    // it jumps to 100; below that nothing is stretched, and 0.45 stays 45.
    const std::pair<float, int> steps[] = {{0, 0}, {0.45f, 45}, {0.899f, 89}, {0.9f, 100}, {1, 100}};
    for (auto [progress, step] : steps) EXPECT_EQ(LoadManager::TargetStep(progress), step) << progress;
    EXPECT_EQ(LoadManager::ProgressText(0.2f, 50), "60.00%");
    EXPECT_EQ(LoadManager::ProgressText(0.2f, 0), "20.00%");
    EXPECT_EQ(LoadManager::ProgressText(0, 100), "100.00%");
    // 0.25 + 0.33 * 0.75 = 0.4975, which needs both decimals.
    EXPECT_EQ(LoadManager::ProgressText(0.25f, 33), "49.75%");
    EXPECT_EQ(LoadManager::TipFor({"a", "b"}, 1), "a");
    // (4 - 1) % 2 = 1 picks the second tip. Level 0 would give a negative index and falls back to
    // the first, and an empty list gives empty text.
    EXPECT_EQ(LoadManager::TipFor({"a", "b"}, 4), "b");
    EXPECT_EQ(LoadManager::TipFor({"a", "b"}, 0), "a") << "a record before its first level";
    EXPECT_EQ(LoadManager::TipFor({}, 3), "");
}

// A requested scene wins whatever the record says; an empty name means that none was requested.
TEST(LoadManagerSteps, TheChoiceFollowsTheRecordUnlessASceneIsAskedFor) {
    EXPECT_EQ(LoadManager::ChooseScene(false, ""), "NewChapteb");
    EXPECT_EQ(LoadManager::ChooseScene(true, ""), "Main");
    EXPECT_EQ(LoadManager::ChooseScene(true, "Boss"), "Boss");
    EXPECT_EQ(LoadManager::ChooseScene(false, "5"), "5");
}

// The app's --scene replaces the loader's choice in a real run.
TEST(LoadManagerRun, TheCommandLineSceneReplacesTheChoice) {
    // Static because a member function of a local struct cannot use the ordinary locals around it.
    static std::string reached;
    reached.clear();
    struct Arrival : eng::Component {
    private:
        void Start() override { reached = eng::Engine::Current().Scenes().ActiveSceneName(); }
    };
    testsupport::TempDir data;
    eng::Application::Game game;
    game.registerTypes = [] {
        eng::RegisterUiTypes();
        RegisterFoundationUiTypes();
    };
    game.start = [](eng::Engine& e) {
        e.Scenes().RegisterBuilder("Load", [](eng::Scene& s) {
            auto go = std::make_unique<eng::GameObject>("LoadManager");
            go->AddComponent<LoadManager>();
            s.AddRoot(std::move(go));
        });
        // All three scenes report their arrival, so a wrong choice shows up by name instead of as
        // an empty string.
        for (const char* name : {"Main", "NewChapteb", "Probe"})
            e.Scenes().RegisterBuilder(name, [](eng::Scene& s) {
                auto go = std::make_unique<eng::GameObject>("Arrival");
                go->AddComponent<Arrival>();
                s.AddRoot(std::move(go));
            });
    };
    eng::CommandLine cmd;
    cmd.headless = true;
    // The display takes 100 frames; the rest leave time for the new scene to start and report.
    cmd.frames = 110;
    cmd.dataDir = data.str();
    cmd.scene = "Probe";
    ASSERT_EQ(eng::Application::Run(cmd, game), 0);
    EXPECT_EQ(reached, "Probe");
    // `reached` still holds "Probe" from the first run, so the value checked below can only come
    // from the second.
    cmd.scene.clear();
    ASSERT_EQ(eng::Application::Run(cmd, game), 0);
    EXPECT_EQ(reached, "NewChapteb") << "without --scene the record decides";
}

} // namespace
