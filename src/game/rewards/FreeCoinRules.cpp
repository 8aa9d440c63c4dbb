/*
 * Pays coin batches of rising size and then holds the next one back until a stored time. The
 * record's CanGetFreeCoin flag stays set from the moment a batch opens until Claim clears it, and
 * m_count caches the size that goes with the stored step.
 */
#include "game/rewards/FreeCoinRules.h"

#include "engine/core/Clock.h"
#include "game/foundation/NewDay.h"
#include "game/foundation/SaveDataCom.h"

FreeCoinRules::FreeCoinRules(SaveDataCom& record, const eng::Clock& clock) : m_record(record), m_clock(clock) {}

void FreeCoinRules::UpdateBatch() {
    const int step = m_record.FreeCoinRewardTimes;
    if (step >= 1 && step <= Steps) m_count = BatchStep * step;
}

FreeCoinState FreeCoinRules::Start() {
    FreeCoinState state = Check();
    UpdateBatch();
    return state;
}

FreeCoinState FreeCoinRules::Check() {
    // A target of Never means no wait has been set, so the batch opens at once.
    if (m_record.TargetGetFreeCoinRewardDay == eng::DateTime::Never) m_record.CanGetFreeCoin = true;
    if (m_record.CanGetFreeCoin) return {.available = true};
    const eng::DateTime now = m_clock.Now();
    if (IsNewDay(now, m_record.TargetGetFreeCoinRewardDay)) {
        m_record.CanGetFreeCoin = true;
        return {.available = true};
    }
    return {.secondsLeft = eng::DateTime::WholeSecondsBetween(now, m_record.TargetGetFreeCoinRewardDay)};
}

void FreeCoinRules::CountdownEnded() { m_record.CanGetFreeCoin = true; }

bool FreeCoinRules::CanAsk() const { return m_record.CanGetFreeCoin; }

FreeCoinClaim FreeCoinRules::Claim() {
    FreeCoinClaim claim{.coins = m_count};
    GrantTo(m_record.TotalGoldCount, m_count);
    int& step = m_record.FreeCoinRewardTimes;
    // The payment above used the old step: at 3 it paid 600, the step becomes 4 and the new batch
    // is 800; from 4 it returns to 1.
    step = step >= Steps ? 1 : step + 1;
    UpdateBatch();
    claim.batch = m_count;
    m_record.TargetGetFreeCoinRewardDay = m_clock.Now().AddHours(WaitHours);
    m_record.CanGetFreeCoin = false;
    claim.state = Check();
    return claim;
}
