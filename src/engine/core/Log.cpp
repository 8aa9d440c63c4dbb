/*
 * Filters log lines by level and hands them to a replaceable sink or to stderr. One mutex guards
 * the switch, the sink and the set of used keys. LogCapture installs itself as the sink while it
 * exists.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <mutex>
#include <unordered_set>

namespace eng {

namespace {
std::mutex g_mutex;
bool g_diagnostics = true;
Log::Sink g_sink;
std::unordered_set<std::string> g_once;
} // namespace

void Log::SetDiagnosticsEnabled(bool on) {
    std::lock_guard lock(g_mutex);
    g_diagnostics = on;
}

bool Log::DiagnosticsEnabled() {
    std::lock_guard lock(g_mutex);
    return g_diagnostics;
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

bool Log::FirstTime(const std::string& key) {
    std::lock_guard lock(g_mutex);
    // Muted warnings also use up their key, because this runs before Write checks the switch.
    return g_once.insert(key).second;
}

void Log::Write(Level level, std::string_view text) {
    Sink sink;
    {
        std::lock_guard lock(g_mutex);
        if (level != Level::Error && !g_diagnostics) return;
        // Called from a copy outside the lock, so a sink may itself log without deadlocking.
        sink = g_sink;
    }
    if (sink) {
        sink(level, text);
        return;
    }
    const char* tag = level == Level::Error ? "error: " : level == Level::Warn ? "warning: " : "";
    std::cerr << tag << text << '\n';
}

LogCapture::LogCapture() {
    Log::SetSink([this](Log::Level level, std::string_view t) {
        // The prefix goes into m_text only; m_lines keeps the bare text.
        if (level == Log::Level::Error) m_text += "error: ";
        m_text.append(t);
        m_text += '\n';
        m_lines.emplace_back(t);
    });
}

int LogCapture::Count(std::string_view part) const {
    int n = 0;
    for (auto& l : m_lines) n += l.find(part) != std::string::npos;
    return n;
}

LogCapture::~LogCapture() { Log::SetSink({}); }

} // namespace eng
