#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Diagnostic and error log. Diagnostics (Info, Warn) follow a global switch the game turns off at
/// start; errors always reach the error sink (stderr by default), whatever the switch says.
class Log {
public:
    enum class Level { Info, Warn, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... A> static void Info(const A&... a) { Write(Level::Info, Join(a...)); }
    template <class... A> static void Warn(const A&... a) { Write(Level::Warn, Join(a...)); }
    template <class... A> static void Error(const A&... a) { Write(Level::Error, Join(a...)); }
    /// Logs `key` once per process; later calls with the same key are dropped.
    template <class... A> static void ErrorOnce(const std::string& key, const A&... a) {
        if (FirstTime(key)) Write(Level::Error, Join(a...));
    }
    template <class... A> static void WarnOnce(const std::string& key, const A&... a) {
        if (FirstTime(key)) Write(Level::Warn, Join(a...));
    }

    /// The game's switch: off mutes Info and Warn only.
    static void SetDiagnosticsEnabled(bool on);
    static bool DiagnosticsEnabled();
    /// Replaces where lines go (tests capture them); an empty sink restores stderr.
    static void SetSink(Sink sink);
    static void Write(Level level, std::string_view text);

private:
    static bool FirstTime(const std::string& key);
    template <class... A> static std::string Join(const A&... a) {
        std::ostringstream os;
        (os << ... << a);
        return os.str();
    }
};

/// Captures log lines for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::string& Text() const { return m_text; }
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(std::string_view s) const { return m_text.find(s) != std::string::npos; }
    /// Lines that contain `part`.
    int Count(std::string_view part) const;
    void Clear() {
        m_text.clear();
        m_lines.clear();
    }

private:
    std::string m_text;
    std::vector<std::string> m_lines;
};

} // namespace eng
