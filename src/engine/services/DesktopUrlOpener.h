#pragma once
#include "engine/services/UrlOpener.h"

namespace eng {

/// Opens web addresses with SDL_OpenURL when `launch` is on (a setting, off by default so headless
/// runs and tests never start a browser); otherwise, and for any address that is not http or https,
/// it only writes a diagnostic line.
class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(bool launch = false) : m_launch(launch) {}
    void OpenURL(const std::string& url) override;
    bool Launches() const { return m_launch; }

private:
    bool m_launch;
};

} // namespace eng
