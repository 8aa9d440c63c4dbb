#pragma once
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/services/RewardVideoButton.h"

namespace eng {
class GameObject;
class Text;
}

// The screen of a boss fight whose bullets are gone while the boss lives, pushed by the hero in
// "Boss". It offers a new attempt from the hit points this one began with: with the rocket
// launcher (always there), or with the gatling gun after a rewarded video; or giving up, which
// sends the boss away. The retries act once per opening. References are set in the scene.
class BossNoBulletPanel : public PanelBase {
public:
    eng::Handle<eng::Text> TopCoinText;
    eng::Handle<eng::Text> TopDiamondText;
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::GameObject> btn_Use;
    eng::Handle<eng::GameObject> btn_Gatling;
    // A retry has been taken in this opening.
    bool isClickBtn = false;
    RewardVideoButton video;

    // Every push: the pop-in, the retry guard cleared, the top bar told, the rocket shown.
    void OnEnter() override;

    // Giving up (on the release): the boss escapes and the fight ends as lost.
    void Close();
    // The rocket retry (on the release), once per opening.
    void ClickUseRocket();
    // The gatling retry's video (on the release), and its grant.
    void ClickUseGalting();
    void CallBack();

protected:
    void OnCreate() override;

private:
    void Update() override;
};
