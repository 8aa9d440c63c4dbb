/*
 * Keeps the process-wide opener in the `ServiceInstance` slot, which `Current` fills through
 * `CreateDefault` when it is empty.
 */
#include "engine/services/UrlOpener.h"

#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/ServiceInstance.h"

namespace eng {

UrlOpener::~UrlOpener() = default;

UrlOpener& UrlOpener::Current() { return ServiceInstance<UrlOpener>::Current(); }

std::unique_ptr<UrlOpener> UrlOpener::SetCurrent(std::unique_ptr<UrlOpener> next) {
    // A null `next` empties the slot, so the following `Current` call builds a new
    // `DesktopUrlOpener`.
    return ServiceInstance<UrlOpener>::Replace(std::move(next));
}

std::unique_ptr<UrlOpener> UrlOpener::CreateDefault() { return std::make_unique<DesktopUrlOpener>(); }

} // namespace eng
