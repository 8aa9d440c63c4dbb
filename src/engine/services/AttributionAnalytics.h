#pragma once
#include <filesystem>

#include "engine/services/AnalyticsLog.h"

namespace eng {

/// The attribution service's stand-in: its predefined ad-view event "ad_view", with no parameters,
/// written as a JSON line to "<data>/analytics-attribution.jsonl". Main thread only; owned by
/// `Analytics`.
class AttributionAnalytics {
public:
    static constexpr const char* FileName = "analytics-attribution.jsonl";
    static constexpr const char* AdViewEvent = "ad_view";

    explicit AttributionAnalytics(const std::filesystem::path& dataDir)
        : m_log(AnalyticsLog::InDataDir(dataDir, FileName)) {}

    /// The current engine's (see Analytics::Get).
    static AttributionAnalytics& Get();

    void TrackAdView();

    const std::filesystem::path& File() const { return m_log.File(); }

private:
    AnalyticsLog m_log;
};

} // namespace eng
