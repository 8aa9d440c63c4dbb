#pragma once
#include <optional>

#include "game/rewards/RewardTypes.h"

namespace eng {
class Clock;
}
class SaveDataCom;

/// A day's sign-in reward.
struct SignInReward {
    Currency currency = Currency::Coins;
    int amount = 0;
};

/// What a sign-in did.
struct SignInClaim {
    Refusal refusal = Refusal::None;
    SignInReward reward;      ///< added to the record (twice the day's reward when doubled)
    /// The cell to dim and whose today marker goes, and the cell whose today marker shows next
    /// (none after the seventh day). A broken stored count can put either outside the seven
    /// cells; the screen's checked index then leaves the cells alone.
    int claimedCell = 0;
    std::optional<int> todayCell;

    explicit operator bool() const { return refusal == Refusal::None; }
};

/// The seven-day sign-in: once per calendar day (the game's new-day rule against the last
/// sign-in) the next day of the cycle pays 150, 400, 1200, 1800 or 2600 coins, then 10 or 30
/// diamonds; after a video twice as much. After the seventh day the cycle starts again at day 1
/// when the screen is next created. The sign-in screen owns one for as long as it lives: like the
/// screen it decides whether today is open when created and after a sign-in only, so a screen
/// kept past midnight stays claimed. Main thread only.
class SignInRules {
public:
    static constexpr int Days = 7;

    SignInRules(SaveDataCom& record, const eng::Clock& clock);

    /// The reward for a stored `SignInTimes` (day `signInTimes` + 1). Values outside 0 to 6 pay
    /// 0 of the currency their side would choose (coins below 5, diamonds above).
    static SignInReward RewardFor(int signInTimes);

    /// The screen is created: works out whether today is open and starts a new cycle after the
    /// seventh day. Returns the cell whose today marker shows (`SignInTimes`); the cells below it
    /// are dimmed.
    int Start();
    /// Today's sign-in is still open (the sign-in and double buttons show).
    bool CanSignIn() const { return m_canSignIn; }
    /// Signs in, doubled after the video. Only while `CanSignIn`: the doubled grant comes a few
    /// frames after its press, and a plain sign-in may have claimed the day meanwhile. The screen
    /// flies the currency and sends `SetRedPoint` with false.
    SignInClaim SignIn(bool doubled = false);

private:
    void ComputeTime();

    SaveDataCom& m_record;
    const eng::Clock& m_clock;
    bool m_canSignIn = false;
};
