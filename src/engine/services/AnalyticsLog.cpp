/*
 * Turns each event into one JSON line, opening the file on the first event and giving up on later
 * events once an open has failed.
 */
#include "engine/services/AnalyticsLog.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

void AnalyticsLog::Append(std::string_view name, const nlohmann::ordered_json& params) {
    if (m_failed) return;
    if (!m_out.is_open()) {
        std::error_code ec;
        // The error_code overload keeps a failed folder creation from throwing; the open below
        // then fails and reports it.
        if (m_file.has_parent_path()) std::filesystem::create_directories(m_file.parent_path(), ec);
        // Append mode keeps the lines of earlier runs, and binary mode keeps each '\n' a single
        // byte on every platform.
        if (!m_file.empty()) m_out.open(m_file, std::ios::app | std::ios::binary);
        if (!m_out.is_open()) {
            m_failed = true;
            Log::Warn("analytics: cannot write ", m_file.empty() ? std::string("(no data directory)") : m_file.string(),
                      "; its events are dropped");
            return;
        }
    }
    nlohmann::ordered_json line;
    line["time"] = Time::unscaledTime();
    line["name"] = std::string(name);
    line["params"] = params.is_null() ? nlohmann::ordered_json::object() : params;
    // Texts from the game may hold broken UTF-8; replace it rather than throw from a log call.
    m_out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    m_out.flush();
}

} // namespace eng
