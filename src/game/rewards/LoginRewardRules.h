#pragma once
#include <array>

#include "game/rewards/RewardTypes.h"

namespace eng {
class Clock;
}
class GameManager2;
class SaveDataCom;

/// How one of the three day marks of the login reward shows.
enum class DayMark { Unchanged, Claimed, ToClaim };

/// What a login-reward claim did.
struct LoginClaim {
    Refusal refusal = Refusal::None;
    /// The third claim: the hero joined the owned heroes (or was owned already, which the shared
    /// state's `isHaveCowBoy` now says) and its detail panel is due.
    bool heroGranted = false;

    explicit operator bool() const { return refusal == Refusal::None; }
};

/// The login reward: three claims on three days, each after a video, then the hero is the
/// player's. The daily offer itself is the shared state's check at the menu's start. The
/// login-reward panel owns one for as long as it lives. Main thread only.
class LoginRewardRules {
public:
    static constexpr int HeroId = 7;
    static constexpr int Claims = 3;
    static constexpr int HeroGranted = 4;  ///< `SignLoginRewardDay` once the hero is granted

    LoginRewardRules(SaveDataCom& record, GameManager2& shared, const eng::Clock& clock);

    /// The panel is pushed: the claim of this opening is free again.
    void Entered() { m_isClickBtn = false; }
    /// The claim button may ask for its video (the claim of this opening is not used).
    bool CanClaim() const { return !m_isClickBtn; }
    /// The video's grant: one step of the claims, dated now. At the third the hero is granted
    /// and the shared state set for its detail panel. Refused once this opening's claim is used.
    LoginClaim Claim();
    /// The three day marks, by the claims made (a claim of this opening shows no next mark).
    std::array<DayMark, Claims> Marks() const;

private:
    SaveDataCom& m_record;
    GameManager2& m_shared;
    const eng::Clock& m_clock;
    bool m_isClickBtn = false;
    bool m_hasSign = false;
};
