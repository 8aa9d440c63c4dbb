#pragma once
#include "game/rewards/RewardTypes.h"

namespace eng {
class Clock;
}
class SaveDataCom;

/// The free-coin button's state.
struct FreeCoinState {
    bool available = false;  ///< no grey cover, "00:00:00"
    int secondsLeft = 0;     ///< otherwise the countdown's start; at 0 or below it calls `CountdownEnded`
};

/// What a free-coin claim did.
struct FreeCoinClaim {
    int coins = 0;   ///< added to the coins; the widget flies them
    int batch = 0;   ///< the next batch's size, to show
    FreeCoinState state;
};

/// Free coins for a video, every four hours: batches of 200, 400, 600 and 800 coins, then 200
/// again. The menu's widget owns one for as long as it lives and counts its countdown itself.
/// Main thread only.
class FreeCoinRules {
public:
    static constexpr int WaitHours = 4;
    static constexpr int BatchStep = 200;
    static constexpr int Steps = 4;

    FreeCoinRules(SaveDataCom& record, const eng::Clock& clock);

    /// The widget starts: the batch size from the stored step, and the availability check.
    FreeCoinState Start();
    /// Available now, on a new day against the stored target, or after the countdown; otherwise
    /// the seconds until the target.
    FreeCoinState Check();
    /// The countdown reached 0: a batch is available.
    void CountdownEnded();
    /// The press's check after the video guard: false shows "ADs cooooling..." and asks for no video.
    bool CanAsk() const;
    /// The current batch size: 200 times the step, and unchanged by a step outside 1 to 4 (0
    /// before any valid step).
    int Batch() const { return m_count; }
    /// The video's grant: the batch, the next step, and four hours until the next.
    FreeCoinClaim Claim();

private:
    void UpdateBatch();

    SaveDataCom& m_record;
    const eng::Clock& m_clock;
    int m_count = 0;
};
