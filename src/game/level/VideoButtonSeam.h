#pragma once
#include <string>

#include <functional>

#include "engine/core/Object.h"
#include "game/foundation/Live.h"

// The caller side of a rewarded-video button, the way every screen runs it: the request with its
// refusal toasts, the two notices that only set flags, the grant in the screen's next frame with
// time and music restored, the daily ad count, and the one-second double-tap guard. The screen
// keeps the flags under its own names and passes them in.
class VideoButtonSeam {
public:
    // The refusal toasts.
    static constexpr const char* AdNotReady = "ADs cooooling...";
    static constexpr const char* NoNet = "The network is not connected.\nPlease try again after networking.";

    // A press that passed the screen's own stops, with the guard already set: the click event and
    // the request. The reward notice sets `screen.*reward1` and sends the success event; the close
    // notice then makes the grant due (`screen.*reward`), or, without a reward, restores time and
    // music at once. Notices for a screen that is gone do nothing. A refusal shows a toast.
    // Returns whether a video started.
    template <class T>
    static bool Ask(T& screen, bool T::*reward1, bool T::*reward, const std::string& placement,
                    const std::string& label) {
        eng::Handle<T> owner(&screen);
        return AskVideo(
            placement, label,
            [owner, reward1] {
                if (T* s = Live(owner)) s->*reward1 = true;
            },
            [owner, reward1, reward] {
                T* s = Live(owner);
                if (!s) return;
                if (s->*reward1) {
                    s->*reward = true;
                    s->*reward1 = false;
                } else {
                    RestoreTimeAndMusic();
                }
            });
    }

    // The first thing of a screen's frame: when the grant is due, clears it, restores time scale 1
    // and the music, and returns true (the screen then grants).
    static bool TakeGrant(bool& reward);
    // The start of every counted grant: the reward event and, unless the daily ad task is done,
    // one more watched video.
    static void CountGrant(const std::string& label);
    // After the grants: the guard's clock runs on game time and lets go after more than 1 s.
    static void TickGuard(bool& clickAdBtn, float& time1);
    static void RestoreTimeAndMusic();

private:
    static bool AskVideo(const std::string& placement, const std::string& label, std::function<void()> onReward,
                         std::function<void()> onClose);
};
