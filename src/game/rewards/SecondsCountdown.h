#pragma once

// A screen's clock counting whole seconds down in game time, as the reward screens count: 0.1 s
// after the start the count is looked at; while it is above 0, each second takes one off. A
// screen advances it from its frame update and shows the count at each tick.
class SecondsCountdown {
public:
    struct Step {
        bool ticked = false;  ///< one second was taken off: show the new count
        bool ended = false;   ///< the count is 0 or less: the clock has stopped
    };

    /// Counts down from `seconds`; a clock already running only takes the new count.
    void Start(int seconds);
    void Stop() { m_running = false; }
    bool Running() const { return m_running; }
    int Seconds() const { return m_seconds; }
    /// `dt` seconds of game time have passed.
    Step Advance(float dt);

private:
    static constexpr float FirstLook = 0.1f;

    bool m_running = false;
    bool m_tickDue = false;
    int m_seconds = 0;
    float m_wait = 0;
};
