#pragma once
#include <string>

namespace eng {

/// How a video of the video-ad network ended.
enum class VideoAdResult { Failed, Skipped, Finished };

/// Hears the video-ad network's notices, on the main thread, from the main-thread queue.
class VideoAdNetworkListener {
public:
    virtual ~VideoAdNetworkListener() = default;
    virtual void OnVideoAdReady(const std::string& placementId) = 0;
    virtual void OnVideoAdError(const std::string& message) = 0;
    virtual void OnVideoAdStarted(const std::string& placementId) = 0;
    virtual void OnVideoAdFinished(const std::string& placementId, VideoAdResult result) = 0;
};

} // namespace eng
