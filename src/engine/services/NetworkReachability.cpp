/*
 * Keeps the process-wide reachability object in a ServiceInstance slot that Current reads and
 * SetCurrent replaces, and builds the default, which answers reachable until its setting is
 * changed.
 */
#include "engine/services/NetworkReachability.h"

#include "engine/services/ConfiguredReachability.h"
#include "engine/services/ServiceInstance.h"

namespace eng {

NetworkReachability::~NetworkReachability() = default;

NetworkReachability& NetworkReachability::Current() { return ServiceInstance<NetworkReachability>::Current(); }

std::unique_ptr<NetworkReachability> NetworkReachability::SetCurrent(std::unique_ptr<NetworkReachability> next) {
    return ServiceInstance<NetworkReachability>::Replace(std::move(next));
}

std::unique_ptr<NetworkReachability> NetworkReachability::CreateDefault() {
    return std::make_unique<ConfiguredReachability>(true);
}

} // namespace eng
