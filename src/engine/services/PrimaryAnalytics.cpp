/*
 * Writes named events to the log at once, whether or not Init has run, while Init and the link
 * request answer later through the main-thread queue.
 */
#include "engine/services/PrimaryAnalytics.h"

#include "engine/services/Analytics.h"

namespace eng {

PrimaryAnalytics::PrimaryAnalytics(MainThreadQueue& queue, const std::filesystem::path& dataDir)
    : m_queue(queue), m_log(AnalyticsLog::InDataDir(dataDir, FileName)) {}

PrimaryAnalytics& PrimaryAnalytics::Get() { return Analytics::Get().Primary(); }

void PrimaryAnalytics::Init(std::function<void()> onInitialized) {
    // The flag is set before the callback runs, so the callback already sees IsInitialized() true.
    // The task holds `this`, so the object must outlive it.
    m_queue.Post([this, onInitialized = std::move(onInitialized)] {
        m_initialized = true;
        if (onInitialized) onInitialized();
    });
}

void PrimaryAnalytics::ActivateApp() { LogAppEvent(ActivateAppEvent); }

void PrimaryAnalytics::LogTutorialCompletion() { LogAppEvent(TutorialCompletionEvent); }

void PrimaryAnalytics::LogAppEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Parameters is a sorted map, so keys reach the file in key order.
    for (const auto& [key, value] : parameters) params[key] = value.ToJson();
    m_log.Append(name, params);
}

void PrimaryAnalytics::FetchDeferredAppLink(std::function<void(const std::string&)> onLink) {
    if (onLink) m_queue.Post([onLink = std::move(onLink)] { onLink(""); });
}

} // namespace eng
