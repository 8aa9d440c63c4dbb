#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/services/RewardVideoButton.h"

namespace eng {
class GameObject;
class Image;
class Text;
}

// The screen of a won level. Opening it writes the record to its file and shows the stars, the
// chapter's star progress, the pickups and the level's reward; its claim (collect, or collect
// double after a video) is the one place where progress advances, and two seconds later the
// continue rule chooses the next scene. Replay loads the level again and grants nothing.
// References are set in the scene.
class VictoryPanel : public PanelBase {
public:
    eng::Handle<eng::Text> TopCoinText;
    eng::Handle<eng::Text> TopDiamondText;
    // The title, scaled in first.
    eng::Handle<eng::GameObject> VectoryWenZi;
    // The three stars (objects with an image).
    eng::Handle<eng::GameObject> Star1;
    eng::Handle<eng::GameObject> Star2;
    eng::Handle<eng::GameObject> Star3;
    // The chapter block: the boss's poster, the star progress, its name and what beating it gives.
    eng::Handle<eng::Image> Icon;
    eng::Handle<eng::Image> CollectFill;
    eng::Handle<eng::Text> CurrentCollectText;
    eng::Handle<eng::Text> TotalCollectText;
    eng::Handle<eng::Text> Name;
    eng::Handle<eng::Image> BoxImage;
    eng::Handle<eng::Text> BoxCount;
    eng::Handle<eng::Image> RewardImage;
    eng::Handle<eng::Text> RewardCount;
    // The box and the key picked up in this level.
    eng::Handle<eng::Image> Box1;
    eng::Handle<eng::Image> Key1;
    // Sprites gold, silver, iron.
    std::vector<std::string> BoxList;
    std::vector<std::string> KeyList;
    // The level's reward.
    eng::Handle<eng::Text> CoinCountText;
    eng::Handle<eng::Text> DiamondCountText;
    eng::Handle<eng::GameObject> btn_Refresh;
    eng::Handle<eng::GameObject> btn_Get;
    eng::Handle<eng::GameObject> btn_Double;
    // The lower block (pickups, rewards and buttons), shown once the stars have flown.
    eng::Handle<eng::GameObject> DownObj;
    std::vector<eng::Handle<eng::GameObject>> FlyStarList;
    eng::Handle<eng::GameObject> FlyText;
    eng::Handle<eng::GameObject> StarTargetPos;
    // The screen's one action has been taken.
    bool isClickBtn = false;
    // The double's video: its double-tap guard and clock (clickAdBtn, time1) and reward flags.
    RewardVideoButton video;

    // Every push: the pop-in, the top counters shown, the screen's action and guard cleared.
    // Pause, resume and exit are the base's.
    void OnEnter() override;

    // Collect, collect double, replay (on the buttons' release; the button is back at scale 1 by then).
    void ClickGet();
    void ClickDouble();
    void ClickRefresh();
    // The doubled claim, in the frame after the video closed with its reward.
    void ClickDoubleCallBack();
    // The continue rule, 2 s after a claim that does not open the rate prompt.
    void ShowInsertVideo();
    void ShowInsertVideoCallBack();
    void RefreshCallBack();

protected:
    // The opening, once per screen object, before its first enter.
    void OnCreate() override;

private:
    void Update() override;

    void WireButtons();
    void ShowChapter();
    void ShowPickups();
    void ShowStar(const eng::Handle<eng::GameObject>& star, void (VictoryPanel::*then)());
    void AfterStar1();
    void AfterStar2();
    void AfterStar3();
    void FlyStars(int k);
    void RefreshCollect();
    void RefreshTop();
    void Claim(bool doubled);

    // The won level's reward as the opening showed it; the claim grants these.
    int m_coin = 0;
    int m_diamond = 0;
};
