#pragma once
#include "game/foundation/ToastPanel.h"

#include <string>

// The second toast: the no-network message, and any caller's second kind of message.
class Tips2Panel : public ToastPanel {
public:
    // The text the next showing takes; written just before the toast is shown.
    static std::string tipsStr;

protected:
    const std::string& NextText() const override { return tipsStr; }
};
