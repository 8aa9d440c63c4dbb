/*
 * Carries a rewarded-video press from request to grant, using callbacks and flags that the calling
 * screen owns. The ad callbacks reach the screen through flags, and the screen's next frame takes
 * the grant and counts it. The double-tap guard is ticked separately, whatever became of the
 * request.
 */
#include "game/level/VideoButtonSeam.h"

#include "engine/core/Time.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"
#include "game/level/HudSeams.h"

bool VideoButtonSeam::AskVideo(const std::string& placement, const std::string& label, std::function<void()> onReward,
                               std::function<void()> onClose) {
    HudSeams& seams = HudSeams::Get();
    HudSeams::Call(seams.analytics.LogClickAdButtonEvent, label);
    // The label is copied because the notice can come after this call has returned. The screen's
    // flag is set before the success event goes out.
    auto reward = [label, onReward = std::move(onReward)] {
        onReward();
        HudSeams::Call(HudSeams::Get().analytics.LogShowAdVideoSuccessEvent, label);
    };
    // With no ad service bound, the request counts as refused.
    const bool started = seams.ads.ShowRewardAd && seams.ads.ShowRewardAd(placement, reward, std::move(onClose));
    if (started) return true;
    // The guard stays on until its second has run out, so a refused button cannot be hammered.
    if (GameManager2* shared = GameManager2::Instance()) {
        // Without a reachability check the player counts as online and gets the AdNotReady toast.
        const bool online = !seams.ads.isNetworkReachable || seams.ads.isNetworkReachable();
        if (online)
            shared->ShowTips(AdNotReady);
        else
            shared->ShowTips2(NoNet);
    }
    return false;
}

bool VideoButtonSeam::TakeGrant(bool& reward) {
    if (!reward) return false;
    // Cleared at once, so one closed video gives one grant.
    reward = false;
    RestoreTimeAndMusic();
    return true;
}

void VideoButtonSeam::CountGrant(const std::string& label) {
    HudSeams::Call(HudSeams::Get().analytics.LogGetAdVideoRewardEvent, label);
    SaveDataCom& record = SaveDataCom::Instance();
    if (!record.AdTaskCD) ++record.WatchAdCount;
}

void VideoButtonSeam::TickGuard(bool& clickAdBtn, float& time1) {
    if (!clickAdBtn) return;
    time1 += eng::Time::deltaTime();
    // Strictly more than 1: with 0.25 s frames the guard lets go on the fifth, not the fourth.
    if (time1 > 1.0f) {
        clickAdBtn = false;
        time1 = 0;
    }
}

void VideoButtonSeam::RestoreTimeAndMusic() {
    eng::Time::SetTimeScale(1);
    if (ComAudio* audio = ComAudio::instance()) audio->ResumeBGM();
}
