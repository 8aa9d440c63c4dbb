#include "engine/services/DesktopUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Anything else (a phone store's own scheme, a file path) would reach the desktop's handler for it.
bool IsWebAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }
} // namespace

void DesktopUrlOpener::OpenURL(const std::string& url) {
    if (!m_launch || !IsWebAddress(url)) {
        Log::Info("open URL (not launched): ", url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warn("open URL failed: ", url, ": ", SDL_GetError());
}

} // namespace eng
