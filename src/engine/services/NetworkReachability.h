#pragma once
#include <memory>

namespace eng {

/// Whether the device can reach the network. Main thread only.
class NetworkReachability {
public:
    virtual ~NetworkReachability();
    virtual bool IsReachable() const = 0;

    /// The process-wide implementation (a reachable `ConfiguredReachability` unless replaced).
    static NetworkReachability& Current();
    /// Installs `next` and hands back the previous one.
    static std::unique_ptr<NetworkReachability> SetCurrent(std::unique_ptr<NetworkReachability> next);
    static std::unique_ptr<NetworkReachability> CreateDefault();
};

} // namespace eng
