#pragma once
#include <memory>
#include <string>

namespace eng {

/// Opens an address in the system's browser or store (the rate prompt's store page). Main thread only.
class UrlOpener {
public:
    virtual ~UrlOpener();
    virtual void OpenURL(const std::string& url) = 0;

    /// The process-wide implementation: unless replaced, a `DesktopUrlOpener` that opens nothing
    /// (the desktop app installs one that opens https addresses).
    static UrlOpener& Current();
    /// Installs `next` and hands back the previous one.
    static std::unique_ptr<UrlOpener> SetCurrent(std::unique_ptr<UrlOpener> next);
    static std::unique_ptr<UrlOpener> CreateDefault();
};

} // namespace eng
