#pragma once
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/services/RewardVideoButton.h"
#include "game/rewards/SignInRules.h"

namespace eng {
class GameObject;
class Text;
}

// The seven-day sign-in calendar. Once per calendar day the next day of the cycle pays, twice
// over after a video; the day's cell then dims and the next cell shows its today marker. Whether
// today is open is worked out when the screen is created and after a sign-in only, so a screen
// kept past midnight stays claimed until the menu is loaded again. The buttons act on the press.
class DailyPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::GameObject> btn_SignIn;
    eng::Handle<eng::GameObject> btn_Double;
    // Shown instead of the two sign-in buttons once the day is claimed.
    eng::Handle<eng::Text> text_Welcome;
    // Parent of the seven day cells, in day order; each cell has the images "bg", "bg/daybg",
    // "bg/daybg/icon" and the marker "bg/daybg/today".
    eng::Handle<eng::GameObject> SignInPool;
    // The cells, filled from SignInPool's children when the screen is created.
    std::vector<eng::Handle<eng::GameObject>> SignInItem;
    eng::Handle<eng::Text> DayText;
    bool CanSignIn = false;

    void SignIn();
    void Double();
    void Close();

protected:
    void OnCreate() override;

private:
    void Update() override;
    void ComputeTime();
    void Claim(bool doubled);
    // The cell at `index` dimmed or its marker shown; an index outside the cells leaves them alone.
    void Dim(int index);
    void ShowToday(int index, bool shown);

    std::optional<SignInRules> m_rules;
    RewardVideoButton m_video;
};
