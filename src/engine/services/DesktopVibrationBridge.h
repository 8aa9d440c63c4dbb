#pragma once
#include "engine/services/VibrationBridge.h"

namespace eng {

/// A desktop has no vibrator: each request becomes a diagnostic line.
class DesktopVibrationBridge : public VibrationBridge {
protected:
    void Vibrate(const std::string& objectName, const std::vector<std::int64_t>& pattern, int repeat) override;
};

} // namespace eng
