#pragma once
#include <optional>

#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/services/RewardVideoButton.h"
#include "game/rewards/LoginRewardRules.h"

namespace eng {
class GameObject;
}

// The login reward: the hero of the three claims on the preview stage ("HeroMessageShow") and
// three day marks; each claim is a video, one per offer, and the third makes the hero the
// player's and opens its detail panel. A claim closes the panel by itself 3 s later while it is
// still on top. However the panel closes, the preview hero goes and the pending close with it.
// The buttons act on the press.
class LoginRewardPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::GameObject> btn_Ad;
    eng::Handle<eng::GameObject> Day1LingQv;
    eng::Handle<eng::GameObject> Day2LingQv;
    eng::Handle<eng::GameObject> Day3LingQv;
    eng::Handle<eng::GameObject> Day1LingQvGuo;
    eng::Handle<eng::GameObject> Day2LingQvGuo;
    eng::Handle<eng::GameObject> Day3LingQvGuo;
    eng::Handle<eng::GameObject> GreyBtn;

    static constexpr double AutoCloseSeconds = 3;
    static constexpr double HeroPanelDelaySeconds = 0.03;

    void OnEnter() override;
    void OnExit() override;
    void Close();
    void LingQv();
    // The marks by the claims made; after a claim also the cover and the automatic close.
    void ShowUI(bool clickad);

protected:
    void OnCreate() override;

private:
    void Update() override;
    void CallBack();
    void RemovePreview();

    std::optional<LoginRewardRules> m_rules;
    RewardVideoButton m_video;
};
