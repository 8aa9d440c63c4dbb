/*
 * Decides whether today's sign-in is open and pays it into the save record. Start settles
 * m_canSignIn, which SignIn then obeys and refreshes, so Start has to come first. SignInTimes
 * serves as both the reward index and the cell number.
 */
#include "game/rewards/SignInRules.h"

#include <array>

#include "engine/core/Clock.h"
#include "game/foundation/NewDay.h"
#include "game/foundation/SaveDataCom.h"

namespace {

constexpr std::array<int, SignInRules::Days> Amounts{150, 400, 1200, 1800, 2600, 10, 30};
constexpr int FirstDiamondDay = 5;

}  // namespace

SignInRules::SignInRules(SaveDataCom& record, const eng::Clock& clock) : m_record(record), m_clock(clock) {}

SignInReward SignInRules::RewardFor(int signInTimes) {
    SignInReward reward{.currency = signInTimes < FirstDiamondDay ? Currency::Coins : Currency::Diamonds};
    if (signInTimes >= 0 && signInTimes < Days) reward.amount = Amounts[static_cast<std::size_t>(signInTimes)];
    return reward;
}

void SignInRules::ComputeTime() { m_canSignIn = IsNewDay(m_clock.Now(), m_record.LastSignInDay); }

int SignInRules::Start() {
    ComputeTime();
    // A finished cycle is stored as 7 and becomes 0 only here.
    if (m_record.SignInTimes > Days - 1) m_record.SignInTimes = 0;
    return m_record.SignInTimes;
}

SignInClaim SignInRules::SignIn(bool doubled) {
    if (!m_canSignIn) return {.refusal = Refusal::Unavailable};
    // Reward and cell are taken before the count moves on.
    SignInClaim claim{.reward = RewardFor(m_record.SignInTimes), .claimedCell = m_record.SignInTimes};
    if (doubled) claim.reward.amount *= 2;
    GrantTo(claim.reward.currency == Currency::Coins ? m_record.TotalGoldCount : m_record.TotalDiamondCount,
            claim.reward.amount);
    // The seventh claim goes from 6 to 7, so todayCell stays empty.
    m_record.SignInTimes = m_record.SignInTimes < Days ? m_record.SignInTimes + 1 : 0;
    // Stored before ComputeTime, which compares against it.
    m_record.LastSignInDay = m_clock.Now();
    if (m_record.SignInTimes <= Days - 1) claim.todayCell = m_record.SignInTimes;
    ComputeTime();
    return claim;
}
