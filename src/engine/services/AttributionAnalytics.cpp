/*
 * Appends the ad-view event with an empty parameter object, and finds its instance through
 * Analytics.
 */
#include "engine/services/AttributionAnalytics.h"

#include "engine/services/Analytics.h"

namespace eng {

AttributionAnalytics& AttributionAnalytics::Get() { return Analytics::Get().Attribution(); }

void AttributionAnalytics::TrackAdView() { m_log.Append(AdViewEvent, nlohmann::ordered_json::object()); }

} // namespace eng
