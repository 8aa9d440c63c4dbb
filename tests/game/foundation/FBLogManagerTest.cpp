/*
 * Checks that analytics events reach two services with the right names and parameters, by reading
 * back the files each service writes. The start scene brings up the first service at once, while
 * the second takes events only after its dependency check has finished and a frame has handed the
 * result back. Tests therefore call LoadStart, then CompleteCheck, and only then expect anything
 * from the second. The remaining tests cover a failed check, push messaging and the log lines
 * written when a messaging task ends.
 */
#include "AdManagerFixture.h"

#include "engine/services/Analytics.h"
#include "engine/services/PushMessaging.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Strings = std::vector<std::string>;

// First and Second return events as text, the name followed by its parameters as JSON, in the
// order they were written. An empty name selects every event of that file.
class FBLogManagerTest : public AdManagerFixture {
protected:
    // Lets the second service's dependency check finish and hand its result back.
    void CompleteCheck() {
        // The wait comes first, so that the single frame after it finds a finished check to
        // deliver.
        FBLogManager::Services().Secondary().WaitForCheck();
        RunFrames(1);
    }
    Strings First(const std::string& name = "") const { return Named("analytics-first.jsonl", name); }
    Strings Second(const std::string& name = "") const { return Named("analytics-second.jsonl", name); }
    // Reads an atomic flag on the shared state object, not on the service, so it may be called
    // only once LoadStart has created that object.
    static bool SecondReady() { return GameManager2::Instance()->FireBaseInit.load(); }
};

TEST_F(FBLogManagerTest, EveryOperationSendsItsEventWithItsParametersToBothServices) {
    // One catalogue call and the text expected from each service. A null first means that both
    // orders give the same text, as with color before cost; BossLevel needs both because isvictory
    // sorts before name.
    struct Case {
        std::function<void()> send;
        const char* second; // the event as the second service has it, parameters in list order
        const char* first;  // as the first has it: a map, so in name order
    };
    const Case cases[] = {
        {[] { FBLogManager::LogLoadingEvent(); }, R"(Loading{})", nullptr},
        {[] { FBLogManager::LogBuyHeroFragmentEvent("orange", 250); }, R"(BuyHeroFragment{"color":"orange","cost":250})", nullptr},
        {[] { FBLogManager::LogBuyGunFragmentEvent("green", 20); }, R"(BuyGunFragment{"color":"green","cost":20})", nullptr},
        {[] { FBLogManager::LogEnterNewChaptebEvent("Cowboy"); }, R"(EnterNewChapteb{"bossname":"Cowboy"})", nullptr},
        {[] { FBLogManager::LogClickOpenEvent(); }, R"(ClickOpen{})", nullptr},
        {[] { FBLogManager::LogLogEnterLevelEventEvent(7); }, R"(LogEnterLevelEvent{"level":7})", nullptr},
        {[] { FBLogManager::LogClickRefreshButtonEvent(12); }, R"(ClickRefreshButton{"level":12})", nullptr},
        {[] { FBLogManager::LogShowGetButtonEvent(); }, R"(ShowGetButton{})", nullptr},
        {[] { FBLogManager::LogClickGetButtonEvent(); }, R"(ClickGetButton{})", nullptr},
        {[] { FBLogManager::LogLevelVictoryEvent(10, 3); }, R"(LevelVictory{"level":10,"star":3})", nullptr},
        {[] { FBLogManager::LogPassTenLevelEvent(); }, R"(PassTenLevel{})", nullptr},
        {[] { FBLogManager::LogLevelFailEvent(4); }, R"(LevelFail{"level":4})", nullptr},
        {[] { FBLogManager::LogClickAdButtonEvent("ClickOpenBox"); }, R"(ClickAdButton{"name":"ClickOpenBox"})", nullptr},
        {[] { FBLogManager::LogShowAdVideoSuccessEvent("ClickOpenBox"); }, R"(ShowAdVideoSuccess{"name":"ClickOpenBox"})", nullptr},
        {[] { FBLogManager::LogGetAdVideoRewardEvent("ClickOpenBox"); }, R"(GetAdVideoReward{"name":"ClickOpenBox"})", nullptr},
        {[] { FBLogManager::LogClickCapsuleOneTimeEvent("Hero"); }, R"(ClickCapsuleOneTime{"name":"Hero"})", nullptr},
        {[] { FBLogManager::LogClickCapsuleTenTimesEvent("Gun"); }, R"(ClickCapsuleTenTimes{"name":"Gun"})", nullptr},
        {[] { FBLogManager::LogChangeHeroEvent(5); }, R"(ChangeHero{"id":5})", nullptr},
        {[] { FBLogManager::LogChangeGunEvent(9); }, R"(ChangeGun{"id":9})", nullptr},
        {[] { FBLogManager::LogOpenGoldBoxCountEvent(1); }, R"(OpenGoldBoxCount{"count":1})", nullptr},
        {[] { FBLogManager::LogOpenSliverBoxCountEvent(2); }, R"(OpenSliverBoxCount{"count":2})", nullptr},
        {[] { FBLogManager::LogOpenIronBoxCountEvent(3); }, R"(OpenIronBoxCount{"count":3})", nullptr},
        {[] { FBLogManager::LogGetHeroFragmentEvent(4); }, R"(GetHeroFragment{"count":4})", nullptr},
        {[] { FBLogManager::LogGetGunFragmentEvent(5); }, R"(GetGunFragment{"count":5})", nullptr},
        {[] { FBLogManager::LogCapsuleGetNewHeroEvent(11); }, R"(CapsuleGetNewHero{"id":11})", nullptr},
        {[] { FBLogManager::LogBossLevelEvent("Wolf", 1); }, R"(BossLevel{"name":"Wolf","isvictory":1})",
         R"(BossLevel{"isvictory":1,"name":"Wolf"})"},
        {[] { FBLogManager::LogBossLevelEvent("Wolf", 0); }, R"(BossLevel{"name":"Wolf","isvictory":0})",
         R"(BossLevel{"isvictory":0,"name":"Wolf"})"},
    };
    LoadStart();
    // Must come before the sends: events sent earlier would be missing from the second file, and
    // the counts below would differ.
    CompleteCheck();
    ASSERT_TRUE(SecondReady());
    // Starting up writes events of its own, so the cases are counted from here. With one launch
    // event already in the second file, secondBefore is 1 and case 1, BuyHeroFragment, is found at
    // index 2.
    const std::size_t firstBefore = First().size(), secondBefore = Second().size();
    for (const Case& c : cases) c.send();

    const Strings first = First(), second = Second();
    // Asserted, not merely expected, because the loop below indexes both lists by case number and
    // would run past the end if an event were missing.
    ASSERT_EQ(first.size() - firstBefore, std::size(cases));
    ASSERT_EQ(second.size() - secondBefore, std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(second[secondBefore + i], cases[i].second);
        // Falls back to the second service's text when the case gives none for the first.
        EXPECT_EQ(first[firstBefore + i], cases[i].first ? cases[i].first : cases[i].second);
    }
    const auto lines = Events("analytics-second.jsonl");
    // Looks at case 1 again, this time as parsed JSON, to check that its cost of 250 was stored as
    // an integer and not as a floating-point number.
    EXPECT_TRUE(lines.at(secondBefore + 1)["params"]["cost"].is_number_integer()) << "whole numbers stay whole";
}

TEST_F(FBLogManagerTest, TheSecondServiceHearsOnlyWhatComesOnceItIsReady) {
    LoadStart();
    // Sent before the check has been completed, so only the first service records it.
    FBLogManager::LogClickOpenEvent();
    EXPECT_FALSE(SecondReady());
    CompleteCheck();
    ASSERT_TRUE(SecondReady());
    FBLogManager::LogLevelFailEvent(3);
    FBLogManager::LaunchAppSuccessEvent();

    // The launch event comes before LevelFail because the second service writes it on becoming
    // ready. The catalogue's own launch call came after LevelFail and adds nothing here.
    EXPECT_EQ(Second(), (Strings{"LaunchAppSuccess{}", R"(LevelFail{"level":3})"}))
        << "its own launch event when it became ready; the earlier event is never sent later; the "
           "catalogue's launch event is the first service's only";
    EXPECT_EQ(First("ClickOpen").size(), 1u);
    EXPECT_EQ(First("LaunchAppSuccess").size(), 2u) << "one from the shared state's start, one sent here";
}

TEST_F(FBLogManagerTest, TheSharedStateStartsTheFirstServiceAndReportsTheLaunch) {
    LoadStart();
    RunFrames(1);
    EXPECT_TRUE(FBLogManager::Services().Primary().IsInitialized());
    EXPECT_EQ(First(), (Strings{"activate_app{}", "LaunchAppSuccess{}"}));
    // A third file, separate from those of the two services, receives the game's start event.
    EXPECT_EQ(Named("analytics-standard.jsonl"), (Strings{"game_start{}"}));
    EXPECT_EQ(FBLogManager::Instance(), eng::FindObjectOfType<FBLogManager>());
    // Loading another scene would destroy an ordinary scene object, so a remaining instance shows
    // that the catalogue is kept across scenes.
    LoadScene("Main");
    EXPECT_NE(FBLogManager::Instance(), nullptr) << "the catalogue lives for the whole run";
}

TEST_F(FBLogManagerTest, AFailedDependencyCheckKeepsTheSecondServiceOffForTheRun) {
    // A plain file takes the place of a parent directory, so "blocker/data" below it cannot be
    // created. The path is set before LoadStart so that the check already sees it.
    std::ofstream(dir.path() / "blocker") << "x";
    eng::Paths::SetPersistentDataPath((dir.path() / "blocker" / "data").string());
    eng::LogCapture log;
    LoadStart();
    CompleteCheck();
    EXPECT_FALSE(SecondReady());
    EXPECT_TRUE(log.Contains("MissingDataDirectory")) << "the status is named";
    FBLogManager::LogLevelFailEvent(3);
    // A service that is off would log a dropped event if it were handed one. A count of 0 shows
    // that the catalogue tests the ready flag first.
    EXPECT_EQ(log.Count("event \"LevelFail\" dropped"), 0) << "not even offered to the second service";
    EXPECT_FALSE(FBLogManager::Services().Secondary().Messaging().Topics().contains("TestTopic"));
}

TEST_F(FBLogManagerTest, MessagingSubscribesToTheTopicAndNeverLogsTheToken) {
    eng::LogCapture log;
    LoadStart();
    std::string token;
    eng::PushMessaging& messaging = FBLogManager::Services().Secondary().Messaging();
    // Subscribed before the check completes, so the token cannot arrive unheard.
    messaging.TokenReceived().Subscribe([&](const std::string& t) { token = t; });
    CompleteCheck();
    RunFrames(1);
    EXPECT_EQ(messaging.Topics(), (std::set<std::string>{"TestTopic"}));
    EXPECT_TRUE(messaging.PermissionRequested());
    EXPECT_TRUE(log.Contains("SubscribeAsync completed"));
    EXPECT_TRUE(log.Contains("RequestPermissionAsync completed"));
    // An empty token would be found in any log text, so the check that the log does not contain it
    // means something only for a real value.
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(log.Contains("received a registration token"));
    EXPECT_FALSE(log.Contains(token));

    eng::PushMessage message;
    message.from = "sender";
    // The title holds a real line break and the body holds printf-style markers. Text from outside
    // must neither start a new log line nor be read as a format.
    message.notification = eng::PushNotification{"Sale\nerror: fake line", "%s%n body", std::nullopt};
    message.data = {{"key", "va\"lue"}};
    messaging.Deliver(message);
    // Clearing after Deliver loses nothing, because the message is logged by the frame that
    // follows. It leaves only that frame's output to search.
    log.Clear();
    RunFrames(1);
    // In this raw string the \n is a backslash and a letter, the escaped form. The last check of
    // the test uses an ordinary string, so there it is a real line break.
    EXPECT_TRUE(log.Contains(R"(title: "Sale\nerror: fake line")")) << "quoted and escaped, one line";
    EXPECT_TRUE(log.Contains(R"(body: "%s%n body")"));
    EXPECT_TRUE(log.Contains(R"(  "key": "va\"lue")"));
    EXPECT_EQ(log.Text().find("\nerror: fake"), std::string::npos) << "no line of its own";
}

TEST_F(FBLogManagerTest, ATaskCompletionIsWrittenAsItEnded) {
    using Status = eng::MessagingTask::Status;
    eng::LogCapture log;
    // The result is true only for a completed task; canceled and faulted tasks both return false.
    EXPECT_TRUE(FireBaseManager::LogTaskCompletion({Status::Completed, {}}, "SubscribeAsync"));
    EXPECT_FALSE(FireBaseManager::LogTaskCompletion({Status::Canceled, {}}, "SubscribeAsync"));
    EXPECT_FALSE(FireBaseManager::LogTaskCompletion(
        {Status::Faulted, {{eng::MessagingErrorCode::InvalidTopicName, "invalid topic name"}, {std::nullopt, "io"}}},
        "RequestPermissionAsync"));
    // A faulted task gives a headline and then one line per error, in order. An error with a code
    // gets the "Error.2: " form, and one without a code is written as its bare text.
    EXPECT_EQ(log.Lines(), (Strings{"FireBaseManager: SubscribeAsync completed", "FireBaseManager: SubscribeAsync canceled.",
                                    "FireBaseManager: RequestPermissionAsync encounted an error.",
                                    "FireBaseManager: Error.2: invalid topic name", "FireBaseManager: io"}));
}

} // namespace
