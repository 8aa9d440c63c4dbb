/*
 * Advances a stored day count by one claim per opening and turns it into day marks, granting the
 * hero on the third step.
 */
#include "game/rewards/LoginRewardRules.h"

#include "engine/core/Clock.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"

LoginRewardRules::LoginRewardRules(SaveDataCom& record, GameManager2& shared, const eng::Clock& clock)
    : m_record(record), m_shared(shared), m_clock(clock) {}

LoginClaim LoginRewardRules::Claim() {
    if (m_isClickBtn) return {.refusal = Refusal::Unavailable};
    m_isClickBtn = true;
    int& day = m_record.SignLoginRewardDay;
    // Only 0 to 2 advance: a stored 2 becomes 3, grants the hero and ends as 4, which neither
    // advances nor grants again.
    if (day >= 0 && day < Claims) ++day;
    m_record.LastLoginRewardDay = m_clock.Now();
    m_hasSign = true;
    if (day != Claims) return {};
    if (!AddOwned(m_record.UnLockHeroIdList, HeroId)) m_shared.isHaveCowBoy = true;
    m_shared.selectHeroIdToMessage = HeroId;
    day = HeroGranted;
    return {.heroGranted = true};
}

std::array<DayMark, LoginRewardRules::Claims> LoginRewardRules::Marks() const {
    std::array<DayMark, Claims> marks{DayMark::Unchanged, DayMark::Unchanged, DayMark::Unchanged};
    const int day = m_record.SignLoginRewardDay;
    if (day != 1 && day != 2) return marks;
    for (int d = 0; d < day; ++d) marks[static_cast<std::size_t>(d)] = DayMark::Claimed;
    // With one claim from an earlier opening, day is 1: mark 0 is claimed and mark 1 is next.
    if (!m_hasSign) marks[static_cast<std::size_t>(day)] = DayMark::ToClaim;
    return marks;
}
