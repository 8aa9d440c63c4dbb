/*
 * Catches the two signals through one handler and a process-wide flag, which the object's lifetime
 * brackets.
 */
#include "engine/app/QuitSignals.h"

namespace eng {

namespace {

volatile std::sig_atomic_t g_raised = 0;

void OnQuitSignal(int) { g_raised = 1; }

} // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in, so a signal from an earlier run can't end this one.
    g_raised = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &m_previousTerm);
    sigaction(SIGINT, &action, &m_previousInt);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &m_previousTerm, nullptr);
    sigaction(SIGINT, &m_previousInt, nullptr);
}

bool QuitSignals::Raised() { return g_raised != 0; }

} // namespace eng
