#pragma once
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/services/RewardVideoButton.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Text;
}

// The boss introduction, the screen object of the scene "BossStart" (never pushed): the chapter's
// background, its boss standing as a picture, the warning of what an escape costs, and two ways
// into the fight: Enter, or the gatling gun for the fight after a rewarded video. References are
// set in the scene.
class BossStartPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Ad;
    eng::Handle<eng::GameObject> btn_Enter;
    // The shown boss takes this object's local scale and rotation.
    eng::Handle<eng::GameObject> BossPos;
    eng::Handle<eng::GameObject> BossParent;
    eng::Handle<eng::SpriteRenderer> BackGround;
    eng::Handle<eng::Text> DesText;
    // The gatling's video: its guard, clock and reward flags.
    RewardVideoButton video;

    // Enter (on the release): the fight loads. Every release loads it again.
    void ClickEnter();
    // The gatling's video (on the release).
    void ClickAd();
    // The video's grant: the gatling becomes the saved gun for the fight, which loads.
    void CallBack();

protected:
    // The intro, once: the background, the boss, the warning and the buttons.
    void OnCreate() override;

private:
    void Update() override;
};
