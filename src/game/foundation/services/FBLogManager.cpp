/*
 * Turns each player action into one named analytics event with its parameters. The catalogue
 * operations go through Send, which hands the event to the first service at once and to the second
 * only if the shared game state reports it ready at that moment. The game-start and level-start
 * events take another way, through the services' standard events. The object's overrides forward
 * to the services or to the static operations, so both ways of calling send the same events.
 */
#include "game/foundation/services/FBLogManager.h"

#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/services/Analytics.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"

#include <vector>

namespace {

using Parameters = std::vector<eng::AnalyticsParameter>;

// FirstOnly ends Send before the second service is considered; Both leaves that to the readiness
// test.
enum class Reach { FirstOnly, Both };

// The first service takes the parameters as a map; the second, once ready, as the same list.
void Send(const char* event, const Parameters& parameters = {}, Reach reach = Reach::Both) {
    // Fetched anew for each event, so a static call works with no catalogue object in the scene.
    eng::Analytics& services = FBLogManager::Services();
    eng::PrimaryAnalytics::Parameters map;
    // emplace keeps the first value of a repeated name, while the list for the second service
    // would carry both, so names within one event must differ.
    for (const eng::AnalyticsParameter& p : parameters) map.emplace(p.name, p.value);
    services.Primary().LogAppEvent(event, map);
    if (reach == Reach::FirstOnly) return;
    // Nothing is queued: an event sent while there is no shared state, or before FireBaseInit is
    // true, reaches the first service only and is not sent again later.
    const GameManager2* shared = GameManager2::Instance();
    if (shared && shared->FireBaseInit) services.Secondary().LogEvent(event, parameters);
}

} // namespace

eng::Analytics& FBLogManager::Services() { return eng::Analytics::Install(eng::Paths::PersistentDataPath()); }

bool FBLogManager::FirstServiceReady() const { return Services().Primary().IsInitialized(); }

// The callback is handed on as given; nothing here tests FirstServiceReady first, so that is left
// to the caller.
void FBLogManager::StartFirstService(std::function<void()> onReady) { Services().Primary().Init(std::move(onReady)); }

void FBLogManager::ActivateApp() { Services().Primary().ActivateApp(); }

void FBLogManager::FetchDeferredAppLink(std::function<void(const std::string& link)> onLink) {
    Services().Primary().FetchDeferredAppLink(std::move(onLink));
}

void FBLogManager::SendLaunchAppSuccess() { LaunchAppSuccessEvent(); }

// Bypasses Send, so neither FireBaseInit nor Reach is consulted here; the same holds for
// SendLevelStart.
void FBLogManager::SendGameStart() { Services().Standard().GameStart(); }

void FBLogManager::SendLoading() { LogLoadingEvent(); }

void FBLogManager::SendLevelStart(int level) { Services().Standard().LevelStart(level); }

void FBLogManager::Awake() {
    // Only the object that claims the instance goes on to be marked persistent.
    if (!ClaimInstance()) return; // a second catalogue is left alone
    eng::MarkPersistent(&gameObject());
}

void FBLogManager::LaunchAppSuccessEvent() { Send("LaunchAppSuccess", {}, Reach::FirstOnly); }

void FBLogManager::LogLoadingEvent() { Send("Loading"); }

// A red fragment bought for 50 sends "BuyHeroFragment" with color = "red" and cost = 50; the
// values go out unchecked.
void FBLogManager::LogBuyHeroFragmentEvent(const std::string& color, int cost) {
    Send("BuyHeroFragment", {{"color", color}, {"cost", cost}});
}

void FBLogManager::LogBuyGunFragmentEvent(const std::string& color, int cost) {
    Send("BuyGunFragment", {{"color", color}, {"cost", cost}});
}

// The event string is the name the services receive, so changing its spelling would start a
// separate event in the collected data.
void FBLogManager::LogEnterNewChaptebEvent(const std::string& bossname) {
    Send("EnterNewChapteb", {{"bossname", bossname}});
}

void FBLogManager::LogClickOpenEvent() { Send("ClickOpen"); }

// Here the event name itself begins with "Log", unlike the other events.
void FBLogManager::LogLogEnterLevelEventEvent(int level) { Send("LogEnterLevelEvent", {{"level", level}}); }

void FBLogManager::LogClickRefreshButtonEvent(int level) { Send("ClickRefreshButton", {{"level", level}}); }

void FBLogManager::LogShowGetButtonEvent() { Send("ShowGetButton"); }

void FBLogManager::LogClickGetButtonEvent() { Send("ClickGetButton"); }

void FBLogManager::LogLevelVictoryEvent(int level, int star) {
    Send("LevelVictory", {{"level", level}, {"star", star}});
}

void FBLogManager::LogPassTenLevelEvent() { Send("PassTenLevel"); }

void FBLogManager::LogLevelFailEvent(int level) { Send("LevelFail", {{"level", level}}); }

void FBLogManager::LogClickAdButtonEvent(const std::string& name) { Send("ClickAdButton", {{"name", name}}); }

void FBLogManager::LogShowAdVideoSuccessEvent(const std::string& name) {
    Send("ShowAdVideoSuccess", {{"name", name}});
}

void FBLogManager::LogGetAdVideoRewardEvent(const std::string& name) { Send("GetAdVideoReward", {{"name", name}}); }

void FBLogManager::LogClickCapsuleOneTimeEvent(const std::string& name) {
    Send("ClickCapsuleOneTime", {{"name", name}});
}

void FBLogManager::LogClickCapsuleTenTimesEvent(const std::string& name) {
    Send("ClickCapsuleTenTimes", {{"name", name}});
}

void FBLogManager::LogChangeHeroEvent(int id) { Send("ChangeHero", {{"id", id}}); }

void FBLogManager::LogChangeGunEvent(int id) { Send("ChangeGun", {{"id", id}}); }

void FBLogManager::LogOpenGoldBoxCountEvent(int count) { Send("OpenGoldBoxCount", {{"count", count}}); }

void FBLogManager::LogOpenSliverBoxCountEvent(int count) { Send("OpenSliverBoxCount", {{"count", count}}); }

void FBLogManager::LogOpenIronBoxCountEvent(int count) { Send("OpenIronBoxCount", {{"count", count}}); }

void FBLogManager::LogGetHeroFragmentEvent(int count) { Send("GetHeroFragment", {{"count", count}}); }

void FBLogManager::LogGetGunFragmentEvent(int count) { Send("GetGunFragment", {{"count", count}}); }

void FBLogManager::LogCapsuleGetNewHeroEvent(int id) { Send("CapsuleGetNewHero", {{"id", id}}); }

// The result travels as a plain integer, so a caller passing something other than 0 or 1 would
// have it sent as it is.
void FBLogManager::LogBossLevelEvent(const std::string& name, int isvictory) {
    Send("BossLevel", {{"name", name}, {"isvictory", isvictory}});
}
