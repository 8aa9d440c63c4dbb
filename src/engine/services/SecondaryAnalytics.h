#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/AnalyticsValue.h"
#include "engine/services/PushMessaging.h"

namespace eng {

/// The result of the second analytics service's start-up dependency check.
enum class DependencyStatus {
    Available,
    MissingDataDirectory, ///< no data directory, or it cannot be made
    NotWritable,          ///< its events file cannot be opened for writing
};
const char* DependencyStatusName(DependencyStatus status);

/// The second analytics service's stand-in: events by name with a list of (name, value) pairs,
/// written as JSON lines to "<data>/analytics-second.jsonl", but only once the service is ready. It
/// becomes ready after `CheckAndFixDependencies`: the check (the data directory exists or can be made,
/// and its file can be written) runs on a worker thread and hands its status back through the
/// main-thread queue, where the ready flag goes from false to true (never back) and the completion
/// runs. Events sent before then, or after a failed check, are dropped with a diagnostic line: the
/// service has no queue and no retry. Events are written on the main thread only; `IsReady` may be
/// read from any thread. Owned by `Analytics`.
class SecondaryAnalytics {
public:
    static constexpr const char* FileName = "analytics-second.jsonl";

    SecondaryAnalytics(MainThreadQueue& queue, const std::filesystem::path& dataDir);
    /// Waits for a running check; its completion is then never delivered.
    ~SecondaryAnalytics();
    SecondaryAnalytics(const SecondaryAnalytics&) = delete;
    SecondaryAnalytics& operator=(const SecondaryAnalytics&) = delete;

    /// The current engine's (see Analytics::Get).
    static SecondaryAnalytics& Get();

    /// Starts the check on a worker thread; `onComplete` runs on the main thread at the first frame
    /// start after it finished. Only the first call checks; later ones write a diagnostic line.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete);
    /// Blocks until the worker has finished and posted its result (shutdown, tests).
    void WaitForCheck();
    /// The status once the completion was handed back; nothing before.
    std::optional<DependencyStatus> Status() const { return m_status; }
    bool IsReady() const { return m_ready.load(); }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});

    PushMessaging& Messaging() { return m_messaging; }
    const std::filesystem::path& File() const { return m_log.File(); }

private:
    void Complete(DependencyStatus status, const std::function<void(DependencyStatus)>& onComplete);

    MainThreadQueue& m_queue;
    std::filesystem::path m_dataDir;
    AnalyticsLog m_log;
    std::atomic<bool> m_ready{false};
    std::optional<DependencyStatus> m_status;
    PushMessaging m_messaging;
    std::thread m_worker;
    bool m_checkStarted = false;
};

} // namespace eng
