#pragma once
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/services/RewardVideoButton.h"

namespace eng {
class GameObject;
class Text;
}

// What the two screens of a lost level share: the balances, Back to the main menu, Retry, and the
// 3-star pass by rewarded video, which turns the loss into a level won with three stars (the
// victory screen follows). One action per opening: once one has acted the others do nothing until
// the screen is entered again, a video granted later included. The screens differ in their video
// row (whether the pass counts toward the daily ad task) and in what the two hooks add.
// References are set in the scene.
class LossPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Back;
    eng::Handle<eng::GameObject> btn_Retry;
    eng::Handle<eng::GameObject> btn_Ad;
    // The balances, as plain numbers.
    eng::Handle<eng::Text> Coin;
    eng::Handle<eng::Text> Diamond;
    // The screen's one action has been taken.
    bool isClickBtn = false;
    // The pass's video: its double-tap guard and clock (clickAdBtn, time1) and reward flags.
    RewardVideoButton video;

    // Every push: the pop-in, the screen's action cleared, then the screen's own step.
    void OnEnter() final;

    // Back, retry and the pass (on the buttons' release).
    void ClickBack();
    void ClickRetry();
    void ClickAdBtn();
    // The retry's load of the level.
    void RefreshCallBack();
    // The pass, in the frame after its video closed with the reward: the screen closes and the
    // victory screen opens on a level won with three stars.
    void ClickAdBtnCallBack();

protected:
    explicit LossPanel(const RewardVideoButton::Button& pass) : m_pass(pass) {}

private:
    // The opening, once per screen object: the screen's own step first, then the buttons, the
    // balances, and the level's pickups zeroed.
    void OnCreate() final;
    void Update() override;
    // What a screen adds to its opening and to every enter.
    virtual void OnLossCreate() {}
    virtual void OnLossEnter() {}

    RewardVideoButton::Button m_pass;
};
