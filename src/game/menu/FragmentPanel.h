#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/rewards/RewardTypes.h"

namespace eng {
class GameObject;
class Image;
class Text;
}

// The fragment shop: a hero tab and a gun tab, each with the player's five fragment pools (the
// amount over the merge cost), a merge button per colour that turns the colour's fragments into
// a random whole item of that rarity, and the shop rows (FranmentItem) that sell fragments. Bought
// fragments fly from their row to their pool, whose counter then counts up. References are set in
// the template.
class FragmentPanel : public PanelBase {
public:
    eng::Handle<eng::Text> GreenHeroText1, BlueHeroText1, PurpleHeroText1, GoldHeroText1, RedHeroText1;
    eng::Handle<eng::Text> GreenGunText1, BlueGunText1, PurpleGunText1, GoldGunText1, RedGunText1;
    eng::Handle<eng::GameObject> MergeGreenHero, MergeBlueHero, MergePurpleHero, MergeGoldHero, MergeRedHero;
    eng::Handle<eng::GameObject> MergeGreenGun, MergeBlueGun, MergePurpleGun, MergeGoldGun, MergeRedGun;
    eng::Handle<eng::GameObject> TovikBtn;
    eng::Handle<eng::GameObject> GunBtn;
    eng::Handle<eng::Image> TovikTopBg;
    eng::Handle<eng::Image> GunTopBg;
    // The pools of each tab, and the page of shop rows of each tab.
    eng::Handle<eng::GameObject> HeroFrament;
    eng::Handle<eng::GameObject> GunFrament;
    eng::Handle<eng::GameObject> HeroPage;
    eng::Handle<eng::GameObject> GunPage;
    eng::Handle<eng::GameObject> CloseBtn;
    // Per colour: the icon flying copies are made from, and where they fly to.
    std::vector<eng::Handle<eng::GameObject>> FlyHeroFragmentList;
    std::vector<eng::Handle<eng::GameObject>> FlyGunFragmentList;
    std::vector<eng::Handle<eng::GameObject>> FlyHeroTargetList;
    std::vector<eng::Handle<eng::GameObject>> FlyGunTargetList;
    // The parents of the flying copies.
    eng::Handle<eng::GameObject> TovikFlyReward;
    eng::Handle<eng::GameObject> GunFlyReward;

    // The pools as the counters last showed them, green to red.
    std::array<int, 5> lastHeroFragmentCount{};
    std::array<int, 5> lastGunFragmentCount{};
    eng::Vec3 startScale{0.5f, 0.5f, 0.5f};
    eng::Vec3 endScale{0.25f, 0.25f, 0.25f};
    eng::Vec3 vec12{1.3f, 1.3f, 1};

    void OnEnter() override;

    void ClickTovik();
    void ClickGun();
    void Close();
    // Merges the kind's fragments of rarity `raity` (1..5) into a whole item.
    void ClickMergeHero(int raity);
    void ClickMergeGun(int raity);

    // The fly-ins of a purchase: `count` fragments of colour `colour` (0..4).
    void FlyHeroFragment2(int count, int colour);
    void FlyGunFragment2(int count, int colour);

    // All ten texts and merge buttons from the pools.
    void RefreshAll();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Merge(CapsuleKind kind, int raity);
    void Fly(CapsuleKind kind, int count, int colour);
    void Landed(CapsuleKind kind, int colour);
    void ResetLastCount(CapsuleKind kind);
    eng::Handle<eng::Text> PoolText(CapsuleKind kind, int colour) const;
    eng::Handle<eng::GameObject> MergeButton(CapsuleKind kind, int colour) const;
    std::string CostSuffix(CapsuleKind kind, int colour) const;

    bool m_listening = false;
    // Per kind and colour, the copies in flight.
    std::array<std::array<std::vector<eng::Handle<eng::GameObject>>, 5>, 2> m_flying;
    // A count-up of that kind and colour runs.
    std::array<std::array<bool, 5>, 2> m_counting{};
};
