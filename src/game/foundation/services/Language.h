#pragma once

// The player-facing texts of the rewarded-video refusals.
struct Language {
    static constexpr const char* AdNotReady = "ADs cooooling...";
    static constexpr const char* NoNet = "The network is not connected.\nPlease try again after networking.";
};
