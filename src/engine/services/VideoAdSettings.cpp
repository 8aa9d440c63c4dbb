/*
 * Builds video ad settings from a JSON object, starting from the defaults and overwriting one
 * field per recognised key. Bad input is logged rather than thrown: an unknown key or wrong type
 * costs only that entry, and a non-object yields plain defaults.
 */
#include "engine/services/VideoAdSettings.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {

// On a type mismatch the output is left as it was, so the field keeps its default.
template <class T> bool Read(const nlohmann::json& value, T& out) {
    // Bool is tested before the integral case because std::is_integral_v is also true for bool.
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
    } else if constexpr (std::is_integral_v<T>) {
        // A number written as 2.0 is refused for an integer field, while a floating-point field
        // accepts 2.
        if (!value.is_number_integer()) return false;
    } else {
        if (!value.is_number()) return false;
    }
    out = value.get<T>();
    return true;
}

} // namespace

VideoAdSettings VideoAdSettings::FromJson(const nlohmann::json& j) {
    VideoAdSettings s;
    if (!j.is_object()) {
        Log::Error("video ad settings: expected an object");
        return s;
    }
    for (const auto& [key, value] : j.items()) {
        bool known = true, ok = false;
        if (key == "available") ok = Read(value, s.available);
        else if (key == "refuse") ok = Read(value, s.refuse);
        else if (key == "failAfterStart") ok = Read(value, s.failAfterStart);
        else if (key == "closeEarly") ok = Read(value, s.closeEarly);
        else if (key == "countdownSeconds") ok = Read(value, s.countdownSeconds);
        else if (key == "autoClose") ok = Read(value, s.autoClose);
        else if (key == "rewardName") ok = Read(value, s.rewardName);
        else if (key == "rewardAmount") ok = Read(value, s.rewardAmount);
        else if (key == "platformName") ok = Read(value, s.platformName);
        else known = false;
        if (!known) Log::Error("video ad settings: unknown key \"", key, "\"");
        else if (!ok) Log::Error("video ad settings: wrong type for \"", key, "\"");
    }
    // A negative countdown is raised to zero: -5 becomes 0.
    s.countdownSeconds = std::max(0.0f, s.countdownSeconds);
    return s;
}

} // namespace eng
