#pragma once
#include "engine/core/Component.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/AnalyticsCatalogue.h"

#include <string>

namespace eng {
class Analytics;
}

// The analytics catalogue: one operation per noteworthy player action, each sending one named
// event with fixed parameter names to the first analytics service and, once the second service
// is ready (GameManager2::FireBaseInit), to the second as well. Nothing waits for an answer and
// nothing is read back. The operations are static: they need no state and may be called from any
// screen at any time on the main thread, with or without a catalogue object.
//
// The catalogue object lives in the start-up scene for the whole run. Through it (as an
// AnalyticsCatalogue) the shared game state starts the first analytics service and the loader and
// the panel stack send their events; the shared state looks for it when it is created, so in
// "Load" the catalogue's object comes before the shared state's object.
class FBLogManager : public MonoSingleton<FBLogManager>, public AnalyticsCatalogue {
public:
    // The analytics services of the running engine, writing to the game's data directory.
    static eng::Analytics& Services();

    // First service only: the second gets its own "LaunchAppSuccess" when it becomes ready.
    static void LaunchAppSuccessEvent();
    static void LogLoadingEvent();
    // `color`: "green", "blue", "purple", "orange" or "red"; `cost`: the price paid.
    static void LogBuyHeroFragmentEvent(const std::string& color, int cost);
    static void LogBuyGunFragmentEvent(const std::string& color, int cost);
    static void LogEnterNewChaptebEvent(const std::string& bossname);
    static void LogClickOpenEvent();
    static void LogLogEnterLevelEventEvent(int level);
    static void LogClickRefreshButtonEvent(int level);
    static void LogShowGetButtonEvent();
    static void LogClickGetButtonEvent();
    static void LogLevelVictoryEvent(int level, int star);
    static void LogPassTenLevelEvent();
    static void LogLevelFailEvent(int level);
    // `name`: the video button's label.
    static void LogClickAdButtonEvent(const std::string& name);
    static void LogShowAdVideoSuccessEvent(const std::string& name);
    static void LogGetAdVideoRewardEvent(const std::string& name);
    // `name`: "Hero" or "Gun".
    static void LogClickCapsuleOneTimeEvent(const std::string& name);
    static void LogClickCapsuleTenTimesEvent(const std::string& name);
    static void LogChangeHeroEvent(int id);
    static void LogChangeGunEvent(int id);
    static void LogOpenGoldBoxCountEvent(int count);
    static void LogOpenSliverBoxCountEvent(int count);
    static void LogOpenIronBoxCountEvent(int count);
    static void LogGetHeroFragmentEvent(int count);
    static void LogGetGunFragmentEvent(int count);
    static void LogCapsuleGetNewHeroEvent(int id);
    // `isvictory`: 1 the boss was beaten, 0 it escaped.
    static void LogBossLevelEvent(const std::string& name, int isvictory);

    bool FirstServiceReady() const override;
    void StartFirstService(std::function<void()> onReady) override;
    void ActivateApp() override;
    void FetchDeferredAppLink(std::function<void(const std::string& link)> onLink) override;
    void SendLaunchAppSuccess() override;
    void SendGameStart() override;
    void SendLoading() override;
    void SendLevelStart(int level) override;

private:
    void Awake() override;
};
