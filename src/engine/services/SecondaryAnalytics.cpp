/*
 * Gates an event log behind a one-time check of the data directory. The check runs on a worker
 * thread that uses only copied paths and the queue. Its status returns through the main-thread
 * queue to Complete, which raises the ready flag that LogEvent tests before writing.
 */
#include "engine/services/SecondaryAnalytics.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

namespace eng {

namespace {

// Runs on the worker thread: touches the file system only, never the service.
DependencyStatus CheckDataDirectory(const std::filesystem::path& dir, const std::filesystem::path& file) {
    // An empty path is rejected first, so the file system is not touched for it.
    if (dir.empty()) return DependencyStatus::MissingDataDirectory;
    std::error_code ec;
    // The error code is not read here: the directory test below decides, whether the path was just
    // made, already existed or could not be made.
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) return DependencyStatus::MissingDataDirectory;
    // Append mode creates a missing file and keeps the events already in it; a truncating open
    // would erase them.
    std::ofstream probe(file, std::ios::app | std::ios::binary);
    return probe.is_open() ? DependencyStatus::Available : DependencyStatus::NotWritable;
}

} // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::MissingDataDirectory: return "MissingDataDirectory";
    case DependencyStatus::NotWritable: return "NotWritable";
    }
    return "?";
}

SecondaryAnalytics::SecondaryAnalytics(MainThreadQueue& queue, const std::filesystem::path& dataDir)
    : m_queue(queue), m_dataDir(dataDir), m_log(AnalyticsLog::InDataDir(dataDir, FileName)),
      m_messaging(queue, m_ready) {}

// Destroying a std::thread that is still joinable ends the program, so the worker is joined first.
SecondaryAnalytics::~SecondaryAnalytics() { WaitForCheck(); }

SecondaryAnalytics& SecondaryAnalytics::Get() { return Analytics::Get().Secondary(); }

void SecondaryAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) {
    if (m_checkStarted) {
        Log::Info("second analytics: dependency check already started");
        return;
    }
    // Nothing resets this flag, so a failed check is not repeated for this object.
    m_checkStarted = true;
    // The queue is the one object the worker shares; the service is only touched back on the main thread.
    m_worker = std::thread([this, queue = &m_queue, dir = m_dataDir, file = m_log.File(),
                            onComplete = std::move(onComplete)] {
        const DependencyStatus status = CheckDataDirectory(dir, file);
        queue->Post([this, status, onComplete] { Complete(status, onComplete); });
    });
}

void SecondaryAnalytics::WaitForCheck() {
    if (m_worker.joinable()) m_worker.join();
}

void SecondaryAnalytics::Complete(DependencyStatus status, const std::function<void(DependencyStatus)>& onComplete) {
    m_status = status;
    Log::Info("second analytics: dependency check: ", DependencyStatusName(status));
    if (status == DependencyStatus::Available) {
        // Ready is set before messaging and the completion are called, so an event logged from the
        // completion is written.
        m_ready.store(true);
        m_messaging.OnServiceReady();
    }
    if (onComplete) onComplete(status);
}

void SecondaryAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!m_ready.load()) {
        Log::Info("second analytics: not ready; event \"", name, "\" dropped");
        return;
    }
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Assigning by name means a repeated name keeps its last value: ("a", 1) then ("a", 2) gives
    // {"a": 2}.
    for (const AnalyticsParameter& p : parameters) params[p.name] = p.value.ToJson();
    m_log.Append(name, params);
}

} // namespace eng
