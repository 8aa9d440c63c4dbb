#pragma once
#include <functional>
#include <string_view>

#include "engine/services/UrlOpener.h"

namespace eng {

/// Opens https addresses with the desktop's own opener (SDL_OpenURL: xdg-open on Linux). Anything
/// else — another scheme (a phone store's, a file path), or an address that is not well formed — is
/// refused. The address itself never reaches the log: it may carry ids of the player.
///
/// Made without a launch function it opens nothing, and says so once: the default for headless
/// runs and tests, which must never start a browser.
class DesktopUrlOpener : public UrlOpener {
public:
    /// Hands an accepted address to the desktop; 0 on success, as SDL_OpenURL.
    using Launch = std::function<int(const char* url)>;

    DesktopUrlOpener() = default;
    explicit DesktopUrlOpener(Launch launch) : m_launch(std::move(launch)) {}
    /// An opener with SDL_OpenURL, for the desktop window.
    static std::unique_ptr<DesktopUrlOpener> System();

    void OpenURL(const std::string& url) override;
    bool Launches() const { return static_cast<bool>(m_launch); }

    /// True for an address the opener hands on: "https://", a host of letters, digits, dots and
    /// hyphens (each label non-empty, not starting or ending with a hyphen), an optional port,
    /// then an optional path, query or fragment of the characters an address may hold, without
    /// spaces, quotes or control characters.
    static bool Accepts(std::string_view url);

private:
    Launch m_launch;
};

} // namespace eng
