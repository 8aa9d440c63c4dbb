#pragma once
#include <string>

#include "engine/services/ServiceSignal.h"

namespace eng {

/// Why a rewarded video could not be shown.
enum class VideoShowError {
    NotStarted = 1,       ///< shown before the mediation was started
    NoVideo = 2,          ///< no video available
    UnknownPlacement = 3, ///< a placement never named in a start call
    Refused = 4,          ///< the platform refused the show (a setting)
    AlreadyShowing = 5,   ///< another video is on screen
    FailedAfterStart = 6, ///< the video opened, then failed (a setting)
};

struct VideoError {
    VideoShowError code = VideoShowError::NoVideo;
    std::string description;
};

/// The placement a rewarded or clicked notice is about, with its reward.
struct VideoPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

/// The mediation platform's notices. Each is delivered on the main thread from the main-thread queue
/// at the start of a frame, to whoever is subscribed at that moment. A shown video sends: opened,
/// started, ended (when its countdown runs out), then at its close rewarded (only when it ended) and
/// closed; the application's focus goes before opened and comes back before rewarded.
struct RewardedVideoNotices {
    ServiceSignal<> opened;
    ServiceSignal<> closed;
    ServiceSignal<bool> availabilityChanged;
    ServiceSignal<> started;
    ServiceSignal<> ended;
    ServiceSignal<VideoPlacement> rewarded;
    ServiceSignal<VideoError> showFailed;
    ServiceSignal<VideoPlacement> clicked;
};

} // namespace eng
