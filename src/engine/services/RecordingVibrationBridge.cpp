/*
 * Appends a copy of each request it is handed, so the calls stay in order.
 */
#include "engine/services/RecordingVibrationBridge.h"

namespace eng {

void RecordingVibrationBridge::Vibrate(const std::string& objectName, const std::vector<std::int64_t>& pattern,
                                       int repeat) {
    m_calls.push_back({objectName, pattern, repeat});
}

} // namespace eng
