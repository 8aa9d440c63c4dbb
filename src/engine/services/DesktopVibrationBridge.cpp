/*
 * Writes a vibration request as one log line, joining the times with commas, so a pattern of 0 and
 * 200 reads "{0, 200} ms".
 */
#include "engine/services/DesktopVibrationBridge.h"

#include <sstream>

#include "engine/core/Log.h"

namespace eng {

void DesktopVibrationBridge::Vibrate(const std::string& objectName, const std::vector<std::int64_t>& pattern,
                                     int repeat) {
    std::ostringstream times;
    for (size_t i = 0; i < pattern.size(); ++i) times << (i ? ", " : "") << pattern[i];
    Log::Info("vibration: \"", objectName, "\" pattern {", times.str(), "} ms, repeat ", repeat);
}

} // namespace eng
