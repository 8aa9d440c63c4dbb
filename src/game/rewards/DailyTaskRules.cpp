/*
 * Keeps two timed tasks on the saved record with one set of code: Of picks the record fields and
 * the payment for a task, and the other methods work through those member pointers. The stored
 * flag, not the clock, bars a claim, so a cool-down that has run out must first be cleared by View
 * or CountdownEnded.
 */
#include "game/rewards/DailyTaskRules.h"

#include "engine/core/Clock.h"
#include "game/foundation/SaveDataCom.h"

// Pointers to members, so the two static tables hold no record and serve every instance.
struct DailyTaskRules::Fields {
    int SaveDataCom::*counter;
    bool SaveDataCom::*coolingDown;
    eng::DateTime SaveDataCom::*next;
    int coins;
};

const DailyTaskRules::Fields& DailyTaskRules::Of(DailyTask task) {
    static const Fields video{&SaveDataCom::WatchAdCount, &SaveDataCom::AdTaskCD, &SaveDataCom::NextAdTaskTime,
                              VideoCoins};
    static const Fields level{&SaveDataCom::TaskLevelCount, &SaveDataCom::LevelTaskCD,
                              &SaveDataCom::NextLevelTaskTime, LevelCoins};
    return task == DailyTask::Video ? video : level;
}

DailyTaskRules::DailyTaskRules(SaveDataCom& record, const eng::Clock& clock) : m_record(record), m_clock(clock) {}

TaskView DailyTaskRules::View(DailyTask task) {
    const Fields& f = Of(task);
    if (m_record.*f.coolingDown) {
        const int n = eng::DateTime::WholeSecondsBetween(m_clock.Now(), m_record.*f.next);
        // The view takes up to a day less a second; the claim's own countdown may start at a full day.
        if (n >= 1 && n <= CoolDownSeconds - 1) return {.coolingDown = true, .secondsLeft = n};
        m_record.*f.coolingDown = false;
    }
    const int c = m_record.*f.counter;
    // Extra progress adds nothing: a counter of 7 shows the same full bar as 5, while 3 gives a
    // fill of 0.6.
    if (c > Steps - 1) return {.fill = 1, .claimable = true};
    if (c >= 1) return {.fill = static_cast<float>(c) / Steps};
    return {};
}

TaskClaim DailyTaskRules::Claim(DailyTask task) {
    const Fields& f = Of(task);
    if (m_record.*f.coolingDown || m_record.*f.counter <= Steps - 1) return {.refusal = Refusal::Unavailable};
    const eng::DateTime now = m_clock.Now();
    // Progress above 5 is dropped, not carried into the next round.
    m_record.*f.counter = 0;
    m_record.*f.next = now.AddSeconds(CoolDownSeconds);
    GrantTo(m_record.TotalGoldCount, f.coins);
    m_record.*f.coolingDown = true;
    const int n = eng::DateTime::WholeSecondsBetween(m_clock.Now(), m_record.*f.next);
    return {.coins = f.coins, .secondsLeft = n, .countdown = n >= 1 && n <= CoolDownSeconds};
}

TaskView DailyTaskRules::CountdownEnded(DailyTask task) {
    m_record.*Of(task).coolingDown = false;
    return View(task);
}
