#pragma once
#include <csignal>

namespace eng {

/// SIGTERM and SIGINT as a quit request, for the lifetime of one run: the handler only sets a
/// flag (all a handler may safely do), which the frame loop reads once a frame and turns into a
/// quit, quit notices and save included. The previous handlers come back with the destructor.
/// Made before SDL starts, so SDL leaves them alone: its own would wait for an event poll that a
/// headless run never makes.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// True once either signal arrived during this run.
    static bool Raised();

private:
    struct sigaction m_previousTerm {};
    struct sigaction m_previousInt {};
};

} // namespace eng
