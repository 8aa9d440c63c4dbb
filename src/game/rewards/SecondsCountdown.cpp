/*
 * Counts whole seconds down from frame times, reporting ticks and the end to the caller.
 */
#include "game/rewards/SecondsCountdown.h"

void SecondsCountdown::Start(int seconds) {
    m_seconds = seconds;
    if (m_running) return;
    m_running = true;
    m_tickDue = false;
    m_wait = FirstLook;
}

SecondsCountdown::Step SecondsCountdown::Advance(float dt) {
    Step step;
    if (!m_running) return step;
    m_wait -= dt;
    // Catches up on long frames: with 3 seconds left, a tick due and a wait of 1, a dt of 2.5
    // ticks twice, leaving 1 second and a wait of 0.5.
    while (m_running && m_wait <= 0) {
        if (m_tickDue) {
            --m_seconds;
            step.ticked = true;
            m_tickDue = false;
        }
        if (m_seconds <= 0) {
            m_running = false;
            step.ended = true;
            break;
        }
        m_wait += 1;
        m_tickDue = true;
    }
    return step;
}
