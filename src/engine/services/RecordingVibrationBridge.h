/*
 * Stores vibration requests as comparable records in arrival order, so a test can check the whole
 * list against an expected one.
 */
#pragma once
#include "engine/services/VibrationBridge.h"

namespace eng {

/// Keeps every accepted vibration request, for tests.
class RecordingVibrationBridge : public VibrationBridge {
public:
    struct Call {
        std::string objectName;
        std::vector<std::int64_t> pattern;
        int repeat = -1;
        bool operator==(const Call&) const = default;
    };
    // The reference follows the live list, so it also shows calls made later.
    const std::vector<Call>& Calls() const { return m_calls; }

protected:
    void Vibrate(const std::string& objectName, const std::vector<std::int64_t>& pattern, int repeat) override;

private:
    std::vector<Call> m_calls;
};

} // namespace eng
