#pragma once
#include "engine/services/NetworkReachability.h"

namespace eng {

/// Reachability as a setting: the desktop answers what the settings say (reachable by default), and
/// tests flip it to play a device that went offline.
class ConfiguredReachability : public NetworkReachability {
public:
    explicit ConfiguredReachability(bool reachable = true) : m_reachable(reachable) {}
    bool IsReachable() const override { return m_reachable; }
    void SetReachable(bool reachable) { m_reachable = reachable; }

private:
    bool m_reachable;
};

} // namespace eng
