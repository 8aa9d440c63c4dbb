#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/AnalyticsValue.h"

namespace eng {

/// The first analytics service's stand-in: events by name with a parameter map, written as JSON lines
/// to "<data>/analytics-first.jsonl". It takes events at any time, initialised or not. Main thread
/// only; owned by `Analytics`.
class PrimaryAnalytics {
public:
    using Parameters = std::map<std::string, AnalyticsValue>;
    static constexpr const char* FileName = "analytics-first.jsonl";
    /// Its own predefined events.
    static constexpr const char* ActivateAppEvent = "activate_app";
    static constexpr const char* TutorialCompletionEvent = "complete_tutorial";

    PrimaryAnalytics(MainThreadQueue& queue, const std::filesystem::path& dataDir);

    /// The current engine's (see Analytics::Get).
    static PrimaryAnalytics& Get();

    /// Initialises the service: it reports initialised, and `onInitialized` runs, on the main thread
    /// at the next frame start.
    void Init(std::function<void()> onInitialized = {});
    bool IsInitialized() const { return m_initialized; }
    /// Reports the application active (its predefined app-activation event).
    void ActivateApp();
    /// Its predefined tutorial-completion event.
    void LogTutorialCompletion();
    void LogAppEvent(const std::string& name, const Parameters& parameters = {});
    /// Asks for the link the app was installed from; a desktop has none, so `onLink` gets "" on the
    /// main thread at the next frame start.
    void FetchDeferredAppLink(std::function<void(const std::string&)> onLink);

    const std::filesystem::path& File() const { return m_log.File(); }

private:
    MainThreadQueue& m_queue;
    AnalyticsLog m_log;
    bool m_initialized = false;
};

} // namespace eng
