#include "engine/render/OnceLog.h"

#include "engine/core/Log.h"

namespace eng {

bool OnceLog::Warn(const std::string& key, const std::string& message) {
    if (!m_seen.insert(key).second) return false;
    LogRenderWarning(message);
    return true;
}

void LogRenderWarning(const std::string& message) {
    // Missing or broken content: an error, so it shows even with diagnostics off.
    Log::Error(message);
}

} // namespace eng
