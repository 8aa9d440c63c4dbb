/*
 * Tests the shared state that lives through a whole run: which instance serves, where its toasts
 * and analytics reports arrive, and how it formats money, judges a new day and offers the login
 * reward. The recording services append to one `calls` vector, so a test compares a complete
 * ordered sequence instead of single calls. Panel entries are counted in a static, because the
 * panel stack enters copies of the template. Record values and the services' readiness are set
 * before the scene loads wherever the launch depends on them. The last tests for money, dates and
 * the thread flag need no scene at all.
 */
#include "game/foundation/GameManager2.h"

#include "FoundationFixture.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/NewDay.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/PanelSource.h"
#include "RecordingServices.h"
#include "game/foundation/TableLookups.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// The login reward panel's template, on the scene's panel list; each push enters a new copy or the
// same one again, and the test counts the entries.
class LoginProbe : public PanelBase {
public:
    // Shared by every copy of the panel, since the test never holds the copy that the stack
    // enters. The count outlives a test in the same process, so `AddLoginPanel` sets it back to 0.
    static int& Entries() {
        static int entries = 0;
        return entries;
    }
    // Replaces the base entry instead of extending it, so entering does nothing except count.
    void OnEnter() override { ++Entries(); }
};

// Lists the one template through a handle. Once the template is gone, or before it is set, the
// handle gives null and the list is empty rather than holding a null entry.
class LoginShelf : public eng::Component, public PanelSource {
public:
    eng::Handle<eng::GameObject> login;
    std::vector<eng::GameObject*> PanelTemplates() const override {
        eng::GameObject* go = login.Get();
        return go ? std::vector<eng::GameObject*>{go} : std::vector<eng::GameObject*>{};
    }
};

class GameManager2Test : public FoundationFixture {
protected:
    // Every call reaching the catalogue or the toasts, in order.
    std::vector<std::string> calls;
    // Owned by its game object in the scene, and null until a test loads the services or adds a
    // catalogue itself.
    RecordingCatalogue* catalogue = nullptr;

    // "Load" with the services ahead of the shared state, as the game has it; the first analytics
    // service is up from the start when `analyticsReady`.
    void LoadStartSceneWithServices(bool analyticsReady) {
        LoadScene("Load", [this, analyticsReady](eng::Scene& scene) {
            auto services = std::make_unique<eng::GameObject>("Services");
            catalogue = services->AddComponent<RecordingCatalogue>();
            catalogue->calls = &calls;
            // Set while the scene is being built, before GameManager2 exists, because the launch
            // branches on it: a ready service is told of the launch, any other is started first.
            catalogue->ready = analyticsReady;
            services->AddComponent<RecordingToasts>()->calls = &calls;
            scene.AddRoot(std::move(services));
            auto go = std::make_unique<eng::GameObject>("GameManager");
            go->AddComponent<GameManager2>();
            go->AddComponent<SaveManagerCom>();
            scene.AddRoot(std::move(go));
        });
    }

    // A panel stack with the login reward panel on the running scene's list.
    void AddLoginPanel() {
        LoginProbe::Entries() = 0;
        // The stack copies the template, so its panel type must be known.
        if (!eng::TypeRegistry::Global().Find("LoginProbe"))
            eng::TypeRegistry::Global().Register<LoginProbe>("LoginProbe");
        eng::CreateObject("Panels")->AddComponent<PanelManager>();
        // The template is created inactive and stays outside the stack; what the probe counts are
        // entries of panels the stack makes from it.
        eng::GameObject* templ = eng::CreateObject("LoginRewardPanel", nullptr, false);
        templ->AddComponent<LoginProbe>();
        eng::CreateObject("Shelf")->AddComponent<LoginShelf>()->login = templ;
    }
};

TEST_F(GameManager2Test, TheFirstOneServesForTheWholeRunAndTakesItsStartValuesFromTheRecord) {
    // Each field gets a different number, so a start value taken from the wrong field would show.
    SaveDataCom& record = SaveDataCom::Instance();
    record.TotalDiamondCount = 12;
    record.TotalGoldCount = 3400;
    record.HeroId = 5;
    record.CurrentGunId = 7;
    record.LastBossHp = 640;
    LoadStartScene();
    GameManager2* shared = GameManager2::Instance();
    ASSERT_NE(shared, nullptr);
    auto* second = eng::CreateObject("Another")->AddComponent<GameManager2>();
    EXPECT_EQ(GameManager2::Instance(), shared) << "a second one is left alone";
    RunFrames(1);

    EXPECT_EQ(shared->LastDiamondCount, 12);
    EXPECT_EQ(shared->LastCoinCount, 3400);
    EXPECT_EQ(shared->SelectHeroId, 5);
    EXPECT_EQ(shared->SelectGunId, 7);
    EXPECT_EQ(shared->BossHp, 640);
    EXPECT_TRUE(shared->RefreshTovik);
    // This switch is global and not tied to the scene, which is why the fixture's `TearDown` turns
    // diagnostics on again for the next test.
    EXPECT_FALSE(eng::Log::DiagnosticsEnabled()) << "diagnostics are off for the run";

    // Taken before the scene change destroys the second object; afterwards the raw pointer would
    // dangle, while the handle simply tests false.
    eng::Handle<GameManager2> secondHandle(second);
    LoadScene("Main");
    EXPECT_EQ(GameManager2::Instance(), shared);
    EXPECT_FALSE(secondHandle) << "only the first keeps its object";
    LoadScene("Boss");
    EXPECT_EQ(GameManager2::Instance(), shared);
}

TEST_F(GameManager2Test, ToastsGoToTheToastPanelsAndTheShowTipsEventReachesTheFirst) {
    LoadStartSceneWithServices(true);
    RunFrames(1);
    GameManager2& shared = *GameManager2::Instance();
    // The launch reports of the first frame went into the same vector and would otherwise precede
    // the toasts.
    calls.clear();
    shared.ShowTips("No Key!");
    shared.ShowTips2("No network");
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, "Insufficient Coin!");
    EXPECT_EQ(calls, (std::vector<std::string>{"tips:No Key!", "tips2:No network", "tips:Insufficient Coin!"}));

    eng::DestroyAtOnce(&shared.gameObject());
    RunFrames(1);
    EXPECT_EQ(GameManager2::Instance(), nullptr);
    // A handler left behind would be called on a destroyed object at the next broadcast.
    EXPECT_FALSE(ComEventCenter::HasEntry(ComEventTypeEnum::ShowTips)) << "it leaves the event";
}

TEST_F(GameManager2Test, WithoutServicesEveryHelperStillRunsAndSaysOnceWhatIsMissing) {
    // Must exist before the scene loads, so that messages logged during start-up are counted too.
    eng::LogCapture log;
    // A scene of its own name: what is missing is said once per scene.
    LoadScene("Bare", [](eng::Scene& scene) {
        scene.AddRoot(std::make_unique<eng::GameObject>("GameManager"))->AddComponent<GameManager2>();
    });
    RunFrames(1);
    GameManager2& shared = *GameManager2::Instance();
    // Three toasts through both methods must add up to one message: the two kinds share a single
    // notice per scene.
    shared.ShowTips("No Box!");
    shared.ShowTips2("x");
    shared.ShowTips("No Key!");
    EXPECT_EQ(log.Count("GameManager2: scene \"Bare\" has no toast panels (PanelManager); no toast shows"), 1)
        << log.Text();
    EXPECT_EQ(log.Count("has no analytics catalogue (FBLogManager)"), 1) << log.Text();
    GameManager2::CheckShowLoginRewardPanel();
    eng::GameObject* button = eng::CreateObject("Button");
    shared.BtnToBig(*button); // no sound service in "Load"
    // A pause and a resume also have to get by without a catalogue to report to.
    engine->SetPaused(true);
    engine->SetPaused(false);
    RunFrames(10);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.1f);
}

TEST_F(GameManager2Test, AReadyFirstAnalyticsServiceHearsOfTheLaunchAtOnce) {
    LoadStartSceneWithServices(true);
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"activate", "LaunchAppSuccess", "gamestart"}));
}

TEST_F(GameManager2Test, OtherwiseTheServiceIsStartedAndHearsOfTheLaunchWhenItIsUp) {
    // No frame is run here, so the start request must already have been made by the time the scene
    // is loaded.
    LoadStartSceneWithServices(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"init"}));
    // The recording catalogue holds on to the completion callback. Marking the service ready and
    // then calling it plays a start that finishes some time after the launch.
    catalogue->ready = true;
    catalogue->pendingInit();
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "activate", "applink", "LaunchAppSuccess"}));
    EXPECT_EQ(GameManager2::appLinkUrl, "https://example.com/from");

    calls.clear();
    engine->SetPaused(true);
    EXPECT_TRUE(calls.empty()) << "a pause reports nothing";
    engine->SetPaused(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"activate"}));
}

TEST_F(GameManager2Test, AResumeStartsAServiceThatIsNotUpYet) {
    LoadStartScene(); // no catalogue yet
    // Added after the launch found none, so the resume has to look for the catalogue again instead
    // of relying on the earlier result.
    catalogue = eng::CreateObject("Catalogue")->AddComponent<RecordingCatalogue>();
    catalogue->calls = &calls;
    engine->SetPaused(true);
    engine->SetPaused(false);
    ASSERT_EQ(calls, (std::vector<std::string>{"init"}));
    catalogue->ready = true;
    catalogue->pendingInit();
    // A service started by a resume hears only the activation; the launch and app link reports
    // belong to the start made at launch.
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "activate"}));
}

TEST_F(GameManager2Test, AButtonPressGrowsTheButtonWithTheButtonSound) {
    LoadScene("Main", [](eng::Scene& scene) {
        auto go = std::make_unique<eng::GameObject>("Audio");
        go->AddComponent<ComAudio>();
        scene.AddRoot(std::move(go));
    });
    eng::GameObject* holder = eng::CreateObject("GameManager");
    GameManager2* shared = holder->AddComponent<GameManager2>();
    eng::GameObject* button = eng::CreateObject("Button");
    // A start scale other than 1 tells adding from multiplying: the press adds 0.1 to x and y,
    // giving 2.1, where a factor of 1.1 would give 2.2. The z scale stays 1.
    button->transform().SetLocalScale({2, 2, 1});
    shared->BtnToBig(*button);
    // The growth is spread over frames: still short of its end after three, complete after seven.
    RunFrames(3);
    EXPECT_LT(button->transform().localScale().x, 2.1f);
    RunFrames(4);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 2.1f);
    EXPECT_FLOAT_EQ(button->transform().localScale().y, 2.1f);
    EXPECT_FLOAT_EQ(button->transform().localScale().z, 1.0f);
    // Stops the test here when nothing played, since indexing the empty list below would be
    // undefined.
    ASSERT_FALSE(audio->Calls().empty());
    EXPECT_EQ(audio->Calls()[0].clip, "MenuBtn");
}

// Up to and including 1000 the amount is rounded to a whole number, so 999.5 reads "1000". Above
// that it is divided by 1000 and gets two decimals, unless it is a whole number of thousands: 1235
// gives "1.24K", 15000 gives "15K". The limit is tested on the unrounded amount, so 1000.4 already
// reads "1.00K". Thousands are the largest unit, so a million is "1000K".
TEST(GameManager2Money, ShowsWholeAmountsUpToAThousandAndThousandsAbove) {
    const struct {
        float money;
        const char* text;
    } cases[] = {
        {0, "0"},           {999, "999"},       {999.5f, "1000"},      {1000, "1000"},
        {1000.4f, "1.00K"}, {1001, "1.00K"},    {1235, "1.24K"},       {1500, "1.50K"},
        {1999, "2.00K"},    {2000, "2K"},       {15000, "15K"},        {123456, "123.46K"},
        {1000000, "1000K"},
        // The amount divided in float: 1065 / 1000 is just above 1.065, 1135 / 1000 just below 1.135.
        {1065, "1.07K"},    {1135, "1.13K"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameManager2::GetString(c.money), c.text) << c.money;
}

// Only the date counts, not the hours passed. An earlier day of the same year is not new, so a
// clock set back from 1 May to 30 April opens nothing. The year has to be compared as well: 1
// March 2025 is day 60 and 31 December 2024 is day 366, yet the later date is new. `Never` does
// not make every date new, as the last case shows.
TEST(GameManager2NewDay, ADayOfTheYearOrAYearLaterIsANewDay) {
    const struct {
        eng::DateTime today, stored;
        bool newDay;
    } cases[] = {
        {TestDate(2024, 5, 2), TestDate(2024, 5, 1, 23, 59), true},
        {TestDate(2024, 5, 1, 23, 59), TestDate(2024, 5, 1), false},
        {TestDate(2024, 4, 30), TestDate(2024, 5, 1), false},
        {TestDate(2025, 1, 1), TestDate(2024, 12, 31), true},  // the year turned
        {TestDate(2025, 5, 1), TestDate(2024, 5, 1), true},    // same day of the year, a year on
        {TestDate(2025, 3, 1), TestDate(2024, 12, 31), true},  // an earlier day of a later year
        {TestDate(2024, 1, 1), eng::DateTime::Never, true},    // "never" on the 1st of January
        {TestDate(2019, 1, 1, 8), eng::DateTime::Never, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNewDay(c.today, c.stored), c.newDay) << c.today.ToIso8601(eng::Clock::Current()) << " vs "
                                                         << c.stored.ToIso8601(eng::Clock::Current());
}

TEST_F(GameManager2Test, TheLoginRewardIsOfferedAtTheFirstTwoMenuStartsOfANewDay) {
    LoadStartSceneWithServices(true);
    AddLoginPanel();
    SaveDataCom& record = SaveDataCom::Instance();
    clock.SetNow(TestDate(2024, 5, 1, 9, 0, 0, 0, eng::DateKind::Local));
    auto offers = [] { return LoginProbe::Entries(); };

    // The counter goes 0, 1, 2 with one offer each. The third call finds 2, offers nothing, sets
    // it to 100 and stamps the day; the fourth finds the day closed and changes nothing. Until
    // that stamp the stored day stays `Never`.
    GameManager2::CheckShowLoginRewardPanel();
    GameManager2::CheckShowLoginRewardPanel();
    EXPECT_EQ(offers(), 2);
    EXPECT_EQ(record.LoginShowCount, 2);
    EXPECT_EQ(record.LastLoginRewardDay, eng::DateTime::Never);
    GameManager2::CheckShowLoginRewardPanel();
    EXPECT_EQ(offers(), 2);
    EXPECT_EQ(record.LoginShowCount, 100) << "the day is done";
    EXPECT_EQ(record.LastLoginRewardDay, clock.Now());
    GameManager2::CheckShowLoginRewardPanel();
    EXPECT_EQ(offers(), 2);

    // One day in seconds, which moves the clock to 2 May, 9:00. The new day discards the 100, and
    // the first offer brings the count to 1.
    clock.Advance(24 * 3600);
    GameManager2::CheckShowLoginRewardPanel();
    EXPECT_EQ(offers(), 3) << "offered again the next day";
    EXPECT_EQ(record.LoginShowCount, 1);
}

TEST_F(GameManager2Test, TheLoginRewardIsNotOfferedOnceAllItsDaysAreClaimed) {
    LoadStartSceneWithServices(true);
    AddLoginPanel();
    SaveDataCom::Instance().SignLoginRewardDay = 3;
    // Two calls, because on an open day both of them would have offered the panel.
    for (int i = 0; i < 2; ++i) GameManager2::CheckShowLoginRewardPanel();
    EXPECT_EQ(LoginProbe::Entries(), 0);
}

TEST_F(GameManager2Test, ADayClosedLateInTheYearDoesNotHoldTheOfferForAYear) {
    LoadStartSceneWithServices(true);
    AddLoginPanel();
    SaveDataCom& record = SaveDataCom::Instance();
    // The state of a closed day. Its date is day 366 of 2024 and today is day 1 of 2025, so a
    // comparison by day of the year alone would keep the offer shut.
    record.LoginShowCount = 100;
    record.LastLoginRewardDay = TestDate(2024, 12, 31, 20, 0, 0, 0, eng::DateKind::Local);
    clock.SetNow(TestDate(2025, 1, 1, 9, 0, 0, 0, eng::DateKind::Local));
    GameManager2::CheckShowLoginRewardPanel();
    EXPECT_EQ(LoginProbe::Entries(), 1);
    EXPECT_EQ(record.LoginShowCount, 1);
}

TEST_F(GameManager2Test, LevelCountersAndGunPrefabs) {
    SaveDataCom& record = SaveDataCom::Instance();
    int SaveDataCom::* const counters[] = {
        &SaveDataCom::GetGoldBoxCountInLevel, &SaveDataCom::GetSilverBoxCountInLevel,
        &SaveDataCom::GetIronBoxCountInLevel, &SaveDataCom::GetGoldKeyCountInLevel,
        &SaveDataCom::GetSilverKeyCountInLevel, &SaveDataCom::GetIronKeyCountInLevel,
    };
    // Any value but 0 would do; it makes the reset visible in each counter.
    for (int SaveDataCom::* counter : counters) record.*counter = 3;
    record.GoldBoxCount = 7;
    GameManager2::ResetData();
    for (int SaveDataCom::* counter : counters) EXPECT_EQ(record.*counter, 0);
    EXPECT_EQ(record.GoldBoxCount, 7) << "what was kept stays";

    // The shipped gun table's templates: the first gun, the rocket launcher, and an unknown id
    // standing in for the first gun.
    EXPECT_EQ(GameManager2::GetGunPrefabName(1), "Gun_Sparrow");
    EXPECT_EQ(GameManager2::GetGunPrefabName(13), "Gun_Skyburner");
    EXPECT_EQ(GameManager2::GetGunPrefabName(99), "Gun_Sparrow");
}

TEST(GameManager2Flag, FireBaseInitSetOnAnotherThreadIsSeenOnTheMainThread) {
    GameManager2 shared;
    EXPECT_FALSE(shared.FireBaseInit);
    std::thread worker([&] { shared.FireBaseInit.Set(); });
    // The join orders the worker's write before the read below, so the result does not depend on
    // timing.
    worker.join();
    EXPECT_TRUE(shared.FireBaseInit);
    // A plain `std::atomic` member would make the class uncopyable; the flag can be copied and
    // brings its value along.
    GameManager2 copy(shared);
    EXPECT_TRUE(copy.FireBaseInit.load());
}

} // namespace
