#include "engine/render/OnceLog.h"

#include <SDL.h>

namespace eng {

bool OnceLog::Warn(const std::string& key, const std::string& message) {
    if (!m_seen.insert(key).second) return false;
    LogRenderWarning(message);
    return true;
}

void LogRenderWarning(const std::string& message) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str());
}

} // namespace eng
