#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/services/RewardVideoButton.h"
#include "game/rewards/CapsuleRules.h"
#include "game/rewards/SecondsCountdown.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng
class CapsuleScript;

// The capsule machine screen: the hero and gun tabs, the single (20 diamonds), ten-fold (190) and
// free (a video every 30 seconds) draws, the pity counter of the chosen capsule, the fragments of
// the chosen kind in five colours with their merge costs and merge buttons, and the free draw's
// countdown. A draw pulls the knob, runs the machine and ends in the result panel; a ten-draw
// shows its ten results one by one and then the summary. Fragments won fly into their counts.
// Every button acts on the press; while a ten-draw runs, the draws, merges and tabs do nothing.
class CapsulePanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> TovikBtn;
    eng::Handle<eng::GameObject> GunBtn;
    eng::Handle<eng::GameObject> OneTimeBtn;
    eng::Handle<eng::GameObject> TenTimeBtn;
    eng::Handle<eng::GameObject> FreeBtn;
    eng::Handle<eng::GameObject> MergeGreenHero, MergeBlueHero, MergePurpleHero, MergeGoldHero, MergeRedHero;
    eng::Handle<eng::GameObject> MergeGreenGun, MergeBlueGun, MergePurpleGun, MergeGoldGun, MergeRedGun;
    eng::Handle<eng::GameObject> CloseBtn;
    eng::Handle<eng::Text> GreenHeroText1, BlueHeroText1, PurpleHeroText1, GoldHeroText1, RedHeroText1;
    eng::Handle<eng::Text> GreenGunText1, BlueGunText1, PurpleGunText1, GoldGunText1, RedGunText1;
    eng::Handle<eng::Text> CapsuleCountText;
    eng::Handle<eng::Text> CapsuleGunCountText;
    eng::Handle<eng::Text> FreeTimeText;
    eng::Handle<eng::GameObject> MaskObj;
    eng::Handle<eng::GameObject> HeroFrament;
    eng::Handle<eng::GameObject> GunFrament;
    eng::Handle<eng::Image> TovikTopBg;
    eng::Handle<eng::Image> GunTopBg;
    eng::Handle<eng::GameObject> tovikLeft, tovikRight, gunLeft, gunRight;
    eng::Handle<eng::Image> CapsuleSkin;
    // The screen's capsule picture: 0 hero, 1 gun.
    std::vector<std::string> CapsuleSkinList;
    eng::Handle<eng::GameObject> RotateBtn;
    eng::Handle<eng::GameObject> TovikFlyReward;
    eng::Handle<eng::GameObject> GunFlyReward;
    // Per colour, the template (and start point) of a flying fragment, and where it lands.
    std::vector<eng::Handle<eng::GameObject>> FlyHeroFragmentList;
    std::vector<eng::Handle<eng::GameObject>> FlyGunFragmentList;
    std::vector<eng::Handle<eng::GameObject>> FlyHeroTargetList;
    std::vector<eng::Handle<eng::GameObject>> FlyGunTargetList;

    eng::Vec3 StartValue{0, 0, 0};
    eng::Vec3 EndValue{0, 0, -90};
    eng::Vec3 startScale{0.5f, 0.5f, 0.5f};
    eng::Vec3 endScale{0.25f, 0.25f, 0.25f};
    eng::Vec3 vec12{1.3f, 1.3f, 1};

    // The hero capsule is chosen (the gun capsule otherwise).
    bool isSelectTovik = true;

    static constexpr float KnobSeconds = 0.8f;
    static constexpr float SummaryDelay = 0.2f;
    static constexpr int MaxFlyingIcons = 10;

    void OnEnter() override;

    void ClickOneTime();
    void ClickTenTimes();
    void ClickFree();
    void ClickTovik();
    void ClickGun();
    void ClickMergeHero(int raity);
    void ClickMergeGun(int raity);
    void Close();

    // Listeners: the next result of a ten-draw, the texts refreshed, and the fragments flying in
    // (a count of 0 flies every colour's gain since the ten-draw's snapshot).
    void PlayTenTimesAni();
    void RefreshFramentText();
    void FlyHeroFragment(int count);
    void FlyGunFragment(int count);

    // The free draw's video was watched.
    void ClickFreeCallBack();
    bool canClickFree() const { return m_rules && m_rules->CanDrawFree(); }
    // The draw rules and the screen's draw state; none before the screen is set up.
    CapsuleRules* Rules() { return m_rules ? &*m_rules : nullptr; }

protected:
    void OnCreate() override;

private:
    void Update() override;
    void OnDestroy() override;

    CapsuleKind Kind() const { return isSelectTovik ? CapsuleKind::Hero : CapsuleKind::Gun; }
    bool Busy() const;
    void SelectTab(CapsuleKind kind);
    void ShowPity(CapsuleKind kind, int count);
    void StartCountdown(int seconds);
    void SetMergeFragmentState();
    void Merge(CapsuleKind kind, int raity);
    // The knob, then the machine.
    void PlayRotateBtn();
    // A draw's common start: the mask, the music paused, the machine.
    void DrawStarted();
    void Fly(CapsuleKind kind, int count);
    eng::Routine FlyColour(CapsuleKind kind, int colour, int count);
    void PulseAndCount(CapsuleKind kind, int colour);
    std::array<eng::Handle<eng::Text>*, 5> Texts(CapsuleKind kind);
    std::array<eng::Handle<eng::GameObject>*, 5> MergeButtons(CapsuleKind kind);
    std::string CostText(CapsuleKind kind, int colour) const;

    std::optional<CapsuleRules> m_rules;
    CapsuleScript* FindMachine();
    eng::Handle<CapsuleScript> Capsule;
    SecondsCountdown m_countdown;
    RewardVideoButton m_video;
    bool m_listening = false;
};
