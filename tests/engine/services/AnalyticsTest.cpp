/*
 * Drives the analytics services and the push messaging against a temporary directory and reads
 * back the JSON lines they write. Completions pass through the engine's queue, so the tests make a
 * call, wait for the worker where there is one, run a frame to deliver the result, and only then
 * look at it. The second service accepts events only after its dependency check has been delivered
 * in this way. Log captures cover what must be reported and what must stay out of the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "support/EngineFixture.h"
#include "TempDir.h"

using namespace eng;
using json = nlohmann::ordered_json;
using servicestest::ReadJsonLines;

namespace {

// Gives each test a new engine with a loaded scene and the services installed on a fresh
// directory. Tests that replace the engine fetch the services again and leave the analytics
// pointer from SetUp alone.
class AnalyticsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadScene();
        analytics = &Analytics::Install(dir.Path());
    }
    // Runs the dependency check to its completion on the main thread.
    DependencyStatus MakeReady() {
        std::optional<DependencyStatus> status;
        // The callback writes to a local variable by reference, so it has to run before this
        // method returns; the frame below sees to that.
        analytics->Secondary().CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
        // Waiting ends the worker's part only. The result is then in the queue, and the following
        // frame hands it to the callback.
        analytics->Secondary().WaitForCheck();
        engine->Frame(1.0f / 60);
        // Throws if the completion did not run within that one frame, so a lost callback fails the
        // test and does not pass as some default status.
        return status.value();
    }

    // Google Test builds a new fixture for each test, so the files start out absent and the exact
    // line counts below hold.
    servicestest::TempDir dir;
    Analytics* analytics = nullptr;
};

TEST_F(AnalyticsTest, TheFirstServiceWritesEveryEventWithItsParameters) {
    // Three frames of 1/60 s move the clock to 0.05 s, which the first event's time is compared
    // with further down.
    RunFrames(3);
    PrimaryAnalytics& first = PrimaryAnalytics::Get();
    first.LogAppEvent("BuyHeroFragment", {{"color", "orange"}, {"cost", 250}});
    first.LogAppEvent("ClickOpen");
    first.ActivateApp();
    first.LogTutorialCompletion();

    const auto lines = ReadJsonLines(dir.Path() / "analytics-first.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["name"], "BuyHeroFragment");
    EXPECT_EQ(lines[0]["params"], (json{{"color", "orange"}, {"cost", 250}}));
    // The JSON library treats 250 and 250.0 as equal, so the comparison above cannot tell them
    // apart; the number's type needs a check of its own.
    EXPECT_TRUE(lines[0]["params"]["cost"].is_number_integer());
    EXPECT_NEAR(lines[0]["time"].get<double>(), 3.0 / 60, 1e-6) << "real seconds since start";
    EXPECT_EQ(lines[1]["name"], "ClickOpen");
    EXPECT_EQ(lines[1]["params"], json::object());
    EXPECT_EQ(lines[2]["name"], PrimaryAnalytics::ActivateAppEvent);
    EXPECT_EQ(lines[3]["name"], PrimaryAnalytics::TutorialCompletionEvent);
}

TEST_F(AnalyticsTest, TheFirstServiceInitialisesAndAnswersOnTheMainThread) {
    PrimaryAnalytics& first = analytics->Primary();
    int initialised = 0;
    // An optional tells "not answered yet" from "answered with an empty link", and the final
    // comparison fails if no answer came.
    std::optional<std::string> link;
    first.Init([&] { ++initialised; });
    first.FetchDeferredAppLink([&](const std::string& l) { link = l; });
    // Neither call may take effect inside the call itself: the state and the callbacks change only
    // in the next frame.
    EXPECT_FALSE(first.IsInitialized());
    EXPECT_EQ(initialised, 0);
    RunFrames(1);
    EXPECT_TRUE(first.IsInitialized());
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(link, "") << "a desktop was installed from no link";
}

TEST_F(AnalyticsTest, TheSecondServiceTakesEventsOnlyOnceItsWorkerCheckIsHandedBack) {
    SecondaryAnalytics& second = SecondaryAnalytics::Get();
    LogCapture capture;
    // Sent before the check, this event must be dropped with a log line and not held back; the
    // line count at the end confirms it.
    second.LogEvent("Loading");
    EXPECT_TRUE(capture.Contains("event \"Loading\" dropped"));

    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<std::thread::id> completedOn;
    second.CheckAndFixDependencies([&](DependencyStatus s) {
        completedOn = std::this_thread::get_id();
        EXPECT_EQ(s, DependencyStatus::Available);
        EXPECT_TRUE(second.IsReady()) << "ready before the completion runs, so it can send at once";
        second.LogEvent("LaunchAppSuccess");
    });
    // The worker is done from here on, so the checks that follow see a finished result that is
    // still waiting as one entry in the queue.
    second.WaitForCheck();
    EXPECT_FALSE(second.IsReady()) << "nothing changes until the main thread takes the result";
    EXPECT_FALSE(completedOn);
    EXPECT_EQ(engine->Queue().Pending(), 1u);

    RunFrames(1);
    ASSERT_TRUE(completedOn);
    EXPECT_EQ(*completedOn, mainThread);
    EXPECT_EQ(second.Status(), DependencyStatus::Available);

    // The shift needs a 64-bit operand because 2 to the 40th, 1099511627776, does not fit in 32
    // bits. It shows that large integers are written neither cut off nor as floating point.
    second.LogEvent("BossLevel", {{"name", "Wolf"}, {"isvictory", 1}, {"big", std::int64_t{1} << 40}, {"ratio", 0.5}});
    const auto lines = ReadJsonLines(dir.Path() / "analytics-second.jsonl");
    ASSERT_EQ(lines.size(), 2u) << "the early event is not sent later";
    EXPECT_EQ(lines[0]["name"], "LaunchAppSuccess");
    EXPECT_EQ(lines[1]["name"], "BossLevel");
    // Comparing the dumped text also checks the key order and the way the numbers are written.
    EXPECT_EQ(lines[1]["params"].dump(), R"({"name":"Wolf","isvictory":1,"big":1099511627776,"ratio":0.5})")
        << "kept in list order, integers whole";
}

TEST_F(AnalyticsTest, AFailedCheckKeepsTheSecondServiceOffForTheRun) {
    // A data directory that cannot exist: its parent is a file.
    std::ofstream(dir.Path() / "blocker") << "x";
    // Resetting first destroys the old engine before the new one is constructed; a plain
    // assignment would have both alive for a moment.
    engine.reset();
    engine = std::make_unique<Engine>();
    LoadScene();
    SecondaryAnalytics& second = Analytics::Install(dir.Path() / "blocker" / "data").Secondary();
    std::optional<DependencyStatus> status;
    second.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    second.WaitForCheck();
    RunFrames(1);
    EXPECT_EQ(status, DependencyStatus::MissingDataDirectory);
    EXPECT_FALSE(second.IsReady());
    second.LogEvent("LevelFail", {{"level", 3}});
    // Neither the failed check nor the event sent after it may leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(second.File()));
}

TEST_F(AnalyticsTest, StandardAndAttributionEventsGoToTheirOwnFiles) {
    StandardAnalytics& standard = StandardAnalytics::Get();
    standard.GameStart();
    standard.LevelStart(7);
    standard.LevelComplete(7);
    standard.LevelFail(8);
    standard.StoreOpened(StoreType::Premium);
    standard.AdOffer(true, "DesktopMediation", "1");
    standard.AdComplete(true, "DesktopMediation", "1");
    AttributionAnalytics::Get().TrackAdView();

    const auto lines = ReadJsonLines(dir.Path() / "analytics-standard.jsonl");
    // The loop below indexes the expected list by the number of lines read, so a different count
    // has to stop the test here.
    ASSERT_EQ(lines.size(), 7u);
    // Braced pairs with a string first become JSON objects. An event without parameters is written
    // as json::object(), since empty braces would mean null.
    const std::pair<const char*, json> expected[] = {
        {"game_start", json::object()},
        {"level_start", {{"level_index", 7}}},
        {"level_complete", {{"level_index", 7}}},
        {"level_fail", {{"level_index", 8}}},
        {"store_opened", {{"type", "premium"}}},
        {"ad_offer", {{"rewarded", true}, {"network", "DesktopMediation"}, {"placement_id", "1"}}},
        {"ad_complete", {{"rewarded", true}, {"network", "DesktopMediation"}, {"placement_id", "1"}}},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["name"], expected[i].first);
        EXPECT_EQ(lines[i]["params"], expected[i].second) << expected[i].first;
    }
    // The ad view goes to a file of its own, and the count of seven above shows that it did not
    // reach the standard one as well.
    const auto views = ReadJsonLines(dir.Path() / "analytics-attribution.jsonl");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["name"], "ad_view");
}

TEST_F(AnalyticsTest, MessagingWorksOnceTheServiceIsReadyAndKeepsTheTokenOutOfTheLog) {
    PushMessaging& messaging = analytics->Secondary().Messaging();
    std::vector<MessagingTask> tasks;
    auto record = [&](const MessagingTask& t) { tasks.push_back(t); };
    // The service is not ready yet, so the subscription must fail, and even that failure is
    // delivered through the queue in the next frame.
    messaging.SubscribeAsync("TestTopic", record);
    RunFrames(1);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].status, MessagingTask::Status::Faulted);
    ASSERT_EQ(tasks[0].errors.size(), 1u);
    EXPECT_EQ(tasks[0].errors[0].code, MessagingErrorCode::NotReady);

    // The capture starts before the token is issued, so the last check also covers whatever is
    // logged when the token arrives.
    LogCapture capture;
    std::string token;
    std::vector<PushMessage> messages;
    // Both listeners are attached before the service becomes ready, so the token that follows
    // readiness finds someone to receive it.
    messaging.TokenReceived().Subscribe([&](const std::string& t) { token = t; });
    messaging.MessageReceived().Subscribe([&](const PushMessage& m) { messages.push_back(m); });
    ASSERT_EQ(MakeReady(), DependencyStatus::Available);
    RunFrames(1);
    // Besides showing that a token came, this keeps the last check meaningful: searching the log
    // for an empty string would say nothing.
    EXPECT_FALSE(token.empty());

    tasks.clear();
    messaging.SubscribeAsync("TestTopic", record);
    // The spaces and the exclamation mark make the name invalid. The request still gets its own
    // completion, in the order of the calls, and does not disturb its neighbours.
    messaging.SubscribeAsync("not a topic!", record);
    messaging.RequestPermissionAsync(record);
    EXPECT_TRUE(tasks.empty()) << "completions come through the queue";
    RunFrames(1);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].status, MessagingTask::Status::Completed);
    EXPECT_EQ(tasks[1].status, MessagingTask::Status::Faulted);
    EXPECT_EQ(tasks[1].errors.at(0).code, MessagingErrorCode::InvalidTopicName);
    EXPECT_EQ(tasks[2].status, MessagingTask::Status::Completed);
    EXPECT_TRUE(messaging.Topics().contains("TestTopic"));
    EXPECT_TRUE(messaging.PermissionRequested());

    PushMessage m;
    // Printed raw, the line break would start what looks like a separate log entry from the
    // service. The log must show a backslash and an n instead.
    m.from = "sender\nsecond analytics: forged line";
    m.data = {{"k", "v"}};
    messaging.Deliver(m);
    RunFrames(1);
    ASSERT_EQ(messages.size(), 1u);
    // Escaping applies to the log only: the listener receives the sender's text unchanged, line
    // break included.
    EXPECT_EQ(messages[0].from, m.from);
    EXPECT_EQ(messages[0].data.at("k"), "v");
    EXPECT_FALSE(capture.Contains("\nsecond analytics: forged")) << "message text is logged as quoted data";
    EXPECT_TRUE(capture.Contains(R"("sender\nsecond analytics: forged line")"));
    EXPECT_FALSE(capture.Contains(token));
}

TEST_F(AnalyticsTest, ATokenWaitsForAutomaticRegistrationToBeSwitchedOn) {
    PushMessaging& messaging = analytics->Secondary().Messaging();
    int tokens = 0;
    messaging.TokenReceived().Subscribe([&](const std::string&) { ++tokens; });
    // Switched off before the service is made ready, so readiness alone must not produce a token.
    messaging.SetTokenRegistrationOnInitEnabled(false);
    MakeReady();
    RunFrames(2);
    EXPECT_EQ(tokens, 0);
    messaging.SetTokenRegistrationOnInitEnabled(true);
    // Switching it on again while it is already on must not request a second token.
    messaging.SetTokenRegistrationOnInitEnabled(true);
    RunFrames(1);
    EXPECT_EQ(tokens, 1);
}

TEST_F(AnalyticsTest, ServicesWithoutADataDirectoryDropTheirEvents) {
    engine.reset();
    engine = std::make_unique<Engine>();
    LoadScene();
    LogCapture capture;
    // The new engine has had no Install call, so Get returns services with an empty directory.
    // Logging an event then gives a log line and throws nothing.
    Analytics::Get().Primary().LogAppEvent("Loading");
    Analytics::Get().Primary().LogAppEvent("Loading");
    EXPECT_TRUE(capture.Contains("used before it was given a data directory"));
    EXPECT_TRUE(capture.Contains("cannot write (no data directory)"));
    EXPECT_TRUE(Analytics::Get().DataDir().empty());
}

} // namespace
