#pragma once
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/services/RewardVideoButton.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}

// The chapter box that every tenth shown level ends with, before the victory screen. The box
// plays its opening; a second after it has ended the box gives way to the coins and the two
// buttons: collect 500 coins, or 1000 after a rewarded video. Either claim closes the screen and
// opens the victory screen 0.1 s later, which then pays the level's own reward as usual.
// References are set in the scene.
class OpenBoxRewardPanel : public PanelBase {
public:
    // The coins of the claim, and of the claim after a video.
    static constexpr int CoinReward = 500;
    static constexpr int DoubleCoinReward = 1000;
    // How long the shown amount takes to count up.
    static constexpr float CountUpSeconds = 0.6f;
    // The state the box animator plays on layer 0 as the screen shows.
    static constexpr const char* OpeningState = "ChapterBox";

    // Hidden until the box has opened.
    eng::Handle<eng::GameObject> btn_Double;
    eng::Handle<eng::GameObject> btn_Get;
    eng::Handle<eng::Animator> BoxAnimator;
    // The coin picture and two effects, shown with the buttons.
    eng::Handle<eng::GameObject> CoinImage;
    eng::Handle<eng::GameObject> Effect1;
    eng::Handle<eng::GameObject> Effect2;
    // The amount under the coin, counted up from 0 to the claim's coins as the coin is shown.
    eng::Handle<eng::Text> CoinCount;
    // The box was claimed; cleared on enter.
    bool isClickBtn = false;
    // The double's video: its double-tap guard and clock (clickAdBtn, time1) and reward flags.
    RewardVideoButton video;
    // The opening has ended (the reveal is on its way), and its sound was played.
    bool openFinish = false;
    bool playsound = false;

    // The pop-in and the claim cleared. Pause, resume and exit are the base's.
    void OnEnter() override;

    // Collect and collect double (on the buttons' release).
    void ClickGet();
    void ClickDouble();
    // The doubled claim, in the frame after the video closed with its reward.
    void ClickDoubleCallBack();

protected:
    // Once per screen object: the top counters told to refresh, the buttons wired.
    void OnCreate() override;

private:
    void Update() override;

    void Reveal();
    void Claim(int coins);
};
