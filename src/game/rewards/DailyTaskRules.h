#pragma once
#include "game/rewards/RewardTypes.h"

namespace eng {
class Clock;
}
class SaveDataCom;

/// The two repeating daily tasks: watch five videos (800 coins) and win five levels (120 coins).
/// Their counters rise elsewhere (the video grants and the victory screen) while the task is not
/// cooling down.
enum class DailyTask { Video, Level };

/// One task's row as the task screen shows it.
struct TaskView {
    bool coolingDown = false;  ///< the clock shows, counting down from `secondsLeft`
    int secondsLeft = 0;
    float fill = 0;            ///< the progress bar, 0 to 1 in fifths
    bool claimable = false;    ///< the claim button shows (otherwise the "undone" mark)
};

/// What a claim did.
struct TaskClaim {
    Refusal refusal = Refusal::None;
    int coins = 0;           ///< added to the coins; the screen flies them
    int secondsLeft = 0;     ///< the cool-down's whole seconds from now
    bool countdown = false;  ///< the clock counts down from `secondsLeft`

    explicit operator bool() const { return refusal == Refusal::None; }
};

/// The daily tasks' claims and 24-hour cool-downs, on the stored record. The task screen reads
/// `View` on every opening and at a countdown's end, and counts its clocks down itself.
/// Main thread only.
class DailyTaskRules {
public:
    static constexpr int Steps = 5;
    static constexpr int VideoCoins = 800;
    static constexpr int LevelCoins = 120;
    static constexpr int CoolDownSeconds = 86400;

    DailyTaskRules(SaveDataCom& record, const eng::Clock& clock);

    /// The task's row. A cool-down that has ended, or that ends more than a day from now (a
    /// clock set back), is cleared here.
    TaskView View(DailyTask task);
    /// Pays a complete task (counter above 4, not cooling down) and starts its cool-down: the
    /// counter back to 0, the end a day from now. Anything else is refused and changes nothing,
    /// so a second press pays nothing.
    TaskClaim Claim(DailyTask task);
    /// The task's countdown reached 0: the cool-down is over; returns the row to show.
    TaskView CountdownEnded(DailyTask task);

private:
    struct Fields;
    static const Fields& Of(DailyTask task);

    SaveDataCom& m_record;
    const eng::Clock& m_clock;
};
