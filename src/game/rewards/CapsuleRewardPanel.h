#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"

namespace eng {
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace eng
class CreatRewardShow;

// One capsule result: fragments of one colour, or a whole hero or gun standing on the preview
// stage ("CapsuleRewardShow") with its name and rarity badge. A whole item already owned is turned
// into coins as the panel opens, here and only here. During a ten-draw each opening also records
// its result for the summary, and closing asks the machine for the next draw; otherwise closing
// flies the fragments won into the capsule screen's counts. Both buttons grow on the press and
// close it on the release, once per opening.
class CapsuleRewardPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::GameObject> btn_Get;
    eng::Handle<eng::Image> Egg;
    // By colour index, green (0) to red (4).
    std::vector<std::string> EggList;
    // The fragment view is its parent.
    eng::Handle<eng::Image> FragmentIcon;
    std::vector<std::string> HeroFragmentSpriteList;
    std::vector<std::string> GunFragmentSpriteList;
    eng::Handle<eng::Text> CountText;
    // Shows the preview stage's picture.
    eng::Handle<eng::RawImage> HeroOrGunRawImage;
    eng::Handle<eng::Image> LevelImage;
    // Rarity badges by rarity - 1.
    std::vector<std::string> LevelList;
    eng::Handle<eng::Text> NameText;
    eng::Handle<eng::Text> TipText;
    eng::Handle<eng::Text> TopCoinText;
    eng::Handle<eng::Text> TopDiamondText;
    eng::Handle<eng::GameObject> BlueEffect;
    eng::Handle<eng::GameObject> OrangeEffect;

    bool isHeroFragmentPanel = false;
    bool isGunFragmentPanel = false;
    bool isClickBtn = false;

    static constexpr const char* StageName = "CapsuleRewardShow";

    void OnEnter() override;
    void OnExit() override;
    void Close(eng::GameObject& obj);
    // Listeners of FreshCoins and FreshDiamond: the panel's own currency bar.
    void FreshCoins();
    void FreshDiamond();

protected:
    void OnCreate() override;

private:
    void OnDestroy() override;
    void Init();
    void PlaceRawImage(bool hero, int id);
    CreatRewardShow* RewardShowObj();

    eng::Handle<CreatRewardShow> m_stage;
    bool m_listening = false;
};
