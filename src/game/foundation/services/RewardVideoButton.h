#pragma once
#include "engine/core/Object.h"

#include <functional>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Component;
}

// The screens' side of a rewarded video, written once for every video button of the game. A
// screen owns one as a member (one per double-tap guard: the level display's four buttons share
// one) and drives it from its button handlers and its frame update:
//
//   void ClickDouble() {                       // the button's handler
//       if (isClickBtn) return;                // the screen's own stop before the guard, if any
//       if (!m_video.TakeGuard()) return;      // the double-tap guard (clickAdBtn)
//       // ...the screen's own stop after the guard, if any...
//       m_video.Request(*this, RewardVideoButton::VictoryDouble, [this] { ClaimDouble(); },
//                       [this] { return !isClickBtn; });
//   }
//   void Update() override { m_video.Update(); ... }   // first thing in every frame update
//
// The helper then does the rest of the convention:
// - the press sends "ClickAdButton" with the button's label and asks AdManager for the video; a
//   refusal shows "ADs cooooling..." while the network is reachable and the no-network toast
//   otherwise (the guard stays on);
// - the reward and close callbacks only set flags (the reward one also sends
//   "ShowAdVideoSuccess"); a close without a reward at once sets time scale 1 and resumes the music,
//   and so does a video that failed after it started;
// - in the first frame update after the close notice, and only when the reward notice came
//   before it: time scale 1, the music resumed, then the grant, provided `stillDue` (the screen's
//   once-condition, tested now, not at the press) holds: "GetAdVideoReward" and the daily ad-task
//   count (WatchAdCount + 1 unless AdTaskCD) as the button's row says, then the screen's reward;
// - the guard clears once more than 1.0 s of game time has passed since the press (it stands
//   still while the time scale is 0).
//
// A grant a screen runs without a video (the level display's gatling at the start of a boss fight
// won on the boss screens) is the screen's own direct call: no event, no count.
//
// Callbacks reach the helper only while its owner component lives, so a screen that is gone when
// a notice comes simply misses it. A copy (a copied screen) starts idle. Main thread only.
class RewardVideoButton {
public:
    // One row of the game's table of video buttons.
    struct Button {
        const char* placement; // "1" to "5"
        const char* label;     // the analytics label
        bool sendsRewardEvent; // the grant sends "GetAdVideoReward"
        bool countsAdTask;     // the grant counts toward the daily ad task
    };
    // The level display (one guard for the four).
    static constexpr Button Next{"2", "ClickNextButton", true, true};
    static constexpr Button Grenade{"1", "ClickGrenadeButton", true, true};
    static constexpr Button Props{"1", "ClickAddBullet", true, true};
    static constexpr Button Galting{"1", "ClickGalting", true, true};
    // The end-of-level screens.
    static constexpr Button VictoryDouble{"2", "ClickVictoryDouble", true, true};
    static constexpr Button FailPass{"2", "Click3StarPass", true, true};
    static constexpr Button HostageDiePass{"2", "Click3StarPass", true, false};
    static constexpr Button BoxRewardDouble{"1", "ClickBoxRewardDouble", false, false};
    // The boss screens.
    static constexpr Button BossStartGalting{"1", "ClickGaltingInStar", true, true};
    static constexpr Button BossNoBulletGalting{"1", "ClickGaltingInFail", true, true};
    // The menu's rewards.
    static constexpr Button FreeCapsuleHero{"3", "ClickFreeCapsuleHero", true, true};
    static constexpr Button FreeCapsuleGun{"3", "ClickFreeCapsuleGun", true, true};
    static constexpr Button FreeIronBox{"4", "ClickOpenBox", true, true};
    static constexpr Button FreeCoins{"4", "ClickFreeCoins", true, true};
    static constexpr Button DailyDouble{"4", "ClickDailyDouble", true, true};
    static constexpr Button LoginReward{"4", "ClickActivate", true, true};

    using Grant = std::function<void()>;
    using Condition = std::function<bool()>;

    // The guard's length in seconds of game time.
    static constexpr float GuardSeconds = 1.0f;

    RewardVideoButton() = default;
    RewardVideoButton(const RewardVideoButton&);
    RewardVideoButton& operator=(const RewardVideoButton&) = delete;

    // The double-tap guard: false while it is on; otherwise turns it on and returns true.
    bool TakeGuard();
    // The rest of a press, after the guard: the click event and the request. `grant` runs at the
    // grant only while `stillDue` (when given) holds. True when a video started. `owner` is the
    // screen component this helper is a member of.
    bool Request(eng::Component& owner, const Button& button, Grant grant, Condition stillDue = {});
    // TakeGuard, then Request; false when guarded or refused.
    bool Press(eng::Component& owner, const Button& button, Grant grant, Condition stillDue = {});
    // The start of the owner's frame update: a due grant, then the guard's clock.
    void Update();

    // clickAdBtn and time1 of the convention.
    bool clickAdBtn() const { return m_clickAdBtn; }
    float time1() const { return m_time1; }
    // Ends the guard at once (the level display does so at its grants).
    void ClearGuard();
    // The reward notice of the button's video came and is not used yet (getAdReward1), and the
    // grant is due in the next frame update (getAdReward).
    bool RewardReceived(const Button& button) const;
    bool GrantDue(const Button& button) const;

    // Time scale 1 and the music resumed: what every end of a video does for the screen.
    static void RestoreTimeAndMusic();

private:
    struct Slot {
        Button button;
        Grant grant;
        Condition stillDue;
        bool getAdReward1 = false;
        bool getAdReward = false;
    };
    // The slot's index, or the number of slots when there is none.
    std::size_t IndexOf(std::string_view label) const;
    Slot& SlotOf(const Button& button);
    const Slot* FindSlot(const Button& button) const;
    void OnReward(const std::string& label);
    void OnClose(const std::string& label);
    void RunGrant(std::size_t index);

    // Per button, by label: the level display keeps a pair of flags for each of its buttons.
    std::vector<Slot> m_slots;
    bool m_clickAdBtn = false;
    float m_time1 = 0;
};
