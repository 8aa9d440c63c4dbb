/*
 * Turns each standard game event into one named record with a small JSON object, appended straight
 * to the log. There is no ready state and no queue here, so an event can be logged as soon as the
 * object is constructed.
 */
#include "engine/services/StandardAnalytics.h"

#include "engine/services/Analytics.h"

namespace eng {

using Json = nlohmann::ordered_json;

StandardAnalytics::StandardAnalytics(const std::filesystem::path& dataDir)
    : m_log(AnalyticsLog::InDataDir(dataDir, FileName)) {}

StandardAnalytics& StandardAnalytics::Get() { return Analytics::Get().Standard(); }

void StandardAnalytics::GameStart() { m_log.Append("game_start", Json::object()); }

// A braced list of string and value pairs becomes a JSON object, so index 3 gives {"level_index":
// 3}.
void StandardAnalytics::LevelStart(int levelIndex) { m_log.Append("level_start", {{"level_index", levelIndex}}); }

void StandardAnalytics::LevelComplete(int levelIndex) {
    m_log.Append("level_complete", {{"level_index", levelIndex}});
}

void StandardAnalytics::LevelFail(int levelIndex) { m_log.Append("level_fail", {{"level_index", levelIndex}}); }

void StandardAnalytics::StoreOpened(StoreType type) {
    // Any value other than Premium is written as "soft".
    m_log.Append("store_opened", {{"type", type == StoreType::Premium ? "premium" : "soft"}});
}

void StandardAnalytics::AdOffer(bool rewarded, const std::string& network, const std::string& placementId) {
    Ad("ad_offer", rewarded, network, placementId);
}

void StandardAnalytics::AdComplete(bool rewarded, const std::string& network, const std::string& placementId) {
    Ad("ad_complete", rewarded, network, placementId);
}

void StandardAnalytics::Ad(const char* event, bool rewarded, const std::string& network,
                           const std::string& placementId) {
    // Both ad events share this field list, so they differ only in their event name.
    m_log.Append(event, {{"rewarded", rewarded}, {"network", network}, {"placement_id", placementId}});
}

} // namespace eng
