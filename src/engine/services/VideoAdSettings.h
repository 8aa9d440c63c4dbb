#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

/// How the rewarded-video stand-ins behave; set from the settings file or by tests. Read live: a
/// change applies to the next show, and to the video on screen at its next frame.
struct VideoAdSettings {
    /// Once started, the mediation (and the video network) report a video available.
    bool available = true;
    /// The mediation refuses every show although it reports a video: a show-failed notice, nothing opens.
    bool refuse = false;
    /// A video that opened fails at its first frame: show failed, no close notice, no reward.
    bool failAfterStart = false;
    /// The viewer closes each video at its first frame, before the countdown: closed, no reward.
    bool closeEarly = false;
    /// Real (unscaled) seconds a video runs before its reward is earned.
    float countdownSeconds = 5;
    /// A video closes itself when its countdown ran out, so headless runs finish.
    bool autoClose = false;
    /// What the rewarded notice carries.
    std::string rewardName = "Reward";
    int rewardAmount = 1;
    /// The mediation platform's name.
    std::string platformName = "DesktopMediation";

    /// Reads the keys above from an object (e.g. {"available": false, "countdownSeconds": 2}); keys
    /// left out keep their defaults. An unknown key or a value of the wrong type is an error line and
    /// is ignored. A negative countdown counts as 0.
    static VideoAdSettings FromJson(const nlohmann::json& j);
};

} // namespace eng
