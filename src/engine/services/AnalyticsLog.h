#pragma once
#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

/// One analytics service's output: a file of JSON lines {"time": real seconds since start, "name":
/// ..., "params": {...}}, appended and flushed one event at a time. The folder is made on the first
/// event; a file that cannot be written is reported once and its events are dropped (analytics never
/// disturbs the game). Main thread only.
class AnalyticsLog {
public:
    explicit AnalyticsLog(std::filesystem::path file) : m_file(std::move(file)) {}
    /// `fileName` inside `dataDir`; empty (nothing written) when there is no data directory.
    static std::filesystem::path InDataDir(const std::filesystem::path& dataDir, const char* fileName) {
        return dataDir.empty() ? std::filesystem::path() : dataDir / fileName;
    }
    const std::filesystem::path& File() const { return m_file; }
    /// `params` must be an object (kept in its order).
    void Append(std::string_view name, const nlohmann::ordered_json& params);

private:
    std::filesystem::path m_file;
    std::ofstream m_out;
    bool m_failed = false;
};

} // namespace eng
