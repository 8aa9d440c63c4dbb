#pragma once
#include <string>

// One rewarded-video placement of the game and its name on the mediation platform.
struct RewardAdInfo {
    // "1" to "5".
    std::string id;
    // Never changed after creation; a request is served only while it is true.
    bool MediationAdReady = true;
    // The placement's name on the mediation platform, the same for both phone systems; the
    // Android one is the one used.
    std::string MediationAdUnitId_Android;
    std::string MediationAdUnitId_IOS;
    // The mediation platform's name once a video of this placement was shown; the network of the
    // ad analytics events.
    std::string ShowingNetWork;
};
