#pragma once
#include "game/foundation/ToastPanel.h"

#include <string>

// The first toast: refusals ("Insufficient Coin!", "No Key!", the video refusal).
class TipsPanel : public ToastPanel {
public:
    // The text the next showing takes; written just before the toast is shown.
    static std::string tipsStr;

protected:
    const std::string& NextText() const override { return tipsStr; }
};
