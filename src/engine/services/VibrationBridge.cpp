/*
 * Checks vibration requests and passes the good ones to the platform's bridge. Callers get a
 * Vibrator by object name, and its SetVibrator validates the pattern before calling the virtual
 * Vibrate, so implementations can rely on checked input.
 */
#include "engine/services/VibrationBridge.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/DesktopVibrationBridge.h"
#include "engine/services/ServiceInstance.h"

namespace eng {

VibrationBridge::Vibrator::Vibrator(VibrationBridge& bridge, std::string objectName)
    : m_bridge(bridge), m_objectName(std::move(objectName)) {}

void VibrationBridge::Vibrator::SetVibrator(const std::vector<std::int64_t>& pattern, int repeat) {
    const bool negative = std::any_of(pattern.begin(), pattern.end(), [](std::int64_t t) { return t < 0; });
    // Two times allow repeat -1, 0 or 1, and an empty pattern allows only -1. The cast keeps the
    // comparison signed; against an unsigned size, -1 would count as huge and be refused.
    const bool badRepeat = repeat < -1 || repeat >= static_cast<int>(pattern.size());
    if (negative || badRepeat) {
        Log::Error("vibration: refused a pattern of ", pattern.size(), " times with repeat ", repeat, " from \"",
                   m_objectName, "\"");
        return;
    }
    m_bridge.Vibrate(m_objectName, pattern, repeat);
}

VibrationBridge::~VibrationBridge() = default;

VibrationBridge& VibrationBridge::Current() { return ServiceInstance<VibrationBridge>::Current(); }

std::unique_ptr<VibrationBridge> VibrationBridge::SetCurrent(std::unique_ptr<VibrationBridge> next) {
    return ServiceInstance<VibrationBridge>::Replace(std::move(next));
}

std::unique_ptr<VibrationBridge> VibrationBridge::CreateDefault() { return std::make_unique<DesktopVibrationBridge>(); }

VibrationBridge::Vibrator& VibrationBridge::GetInstance(const std::string& objectName) {
    auto& slot = m_vibrators[objectName];
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not, hence the plain new.
    if (!slot) slot.reset(new Vibrator(*this, objectName));
    return *slot;
}

} // namespace eng
