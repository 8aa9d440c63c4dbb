#pragma once
#include <filesystem>
#include <string>

#include "engine/services/AnalyticsLog.h"

namespace eng {

/// The kinds of store the store-opened event names.
enum class StoreType { Soft, Premium };

/// The engine's standard analytics events, written as JSON lines to "<data>/analytics-standard.jsonl":
/// "game_start"; "level_start", "level_complete", "level_fail" with "level_index"; "store_opened" with
/// "type" ("soft" or "premium"); "ad_offer" and "ad_complete" with "rewarded", "network" and
/// "placement_id". Main thread only; owned by `Analytics`.
class StandardAnalytics {
public:
    static constexpr const char* FileName = "analytics-standard.jsonl";

    explicit StandardAnalytics(const std::filesystem::path& dataDir);

    /// The current engine's (see Analytics::Get).
    static StandardAnalytics& Get();

    void GameStart();
    void LevelStart(int levelIndex);
    void LevelComplete(int levelIndex);
    void LevelFail(int levelIndex);
    void StoreOpened(StoreType type);
    void AdOffer(bool rewarded, const std::string& network, const std::string& placementId);
    void AdComplete(bool rewarded, const std::string& network, const std::string& placementId);

    const std::filesystem::path& File() const { return m_log.File(); }

private:
    void Ad(const char* event, bool rewarded, const std::string& network, const std::string& placementId);

    AnalyticsLog m_log;
};

} // namespace eng
