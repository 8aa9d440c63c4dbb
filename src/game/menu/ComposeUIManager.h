#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/ComPanelType.h"
#include "game/foundation/CurrencyIcons.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/PanelSource.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}
class GameManager2;
class SaveDataCom;
class ScrollRectMe;

// The main menu, the screen of the scene "Main": it dresses itself in the current chapter's
// background and terrain, repairs the stored owned lists and the gun choice, shows the top bar,
// the wanted-poster strip and the menu buttons' red points, and its Play button starts the chapter's
// boss fight, a random level or the stored level. Every other button opens a panel of the stack.
// It is also where the panel stack finds the scene's panel templates and where flying coins and
// diamonds land. References are set in the scene.
class ComposeUIManager : public MonoSingleton<ComposeUIManager>, public PanelSource, public CurrencyIcons {
public:
    eng::Handle<eng::GameObject> btn_Set;
    eng::Handle<eng::GameObject> btn_Box;
    eng::Handle<eng::GameObject> btn_Capsule;
    eng::Handle<eng::GameObject> btn_Tovik;
    eng::Handle<eng::GameObject> btn_Hero;
    eng::Handle<eng::GameObject> btn_Gun;
    eng::Handle<eng::GameObject> btn_Store;
    eng::Handle<eng::GameObject> btn_AddCoin;
    eng::Handle<eng::GameObject> btn_AddDiamond;
    eng::Handle<eng::GameObject> btn_Daily;
    eng::Handle<eng::GameObject> btn_Fragment;
    eng::Handle<eng::GameObject> btn_Task;
    eng::Handle<eng::GameObject> btn_Play;
    // The top-bar amounts; their parents are the two halves of the top bar.
    eng::Handle<eng::Text> CoinText;
    eng::Handle<eng::Text> DiamondText;
    eng::Handle<eng::Text> LevelText;
    // The scene's CoinIcon and DiamondIcon, where flying coins and diamonds land.
    eng::Handle<eng::GameObject> coinIcon;
    eng::Handle<eng::GameObject> diamondIcon;
    eng::Handle<eng::GameObject> BoxRedPoint;
    eng::Handle<eng::GameObject> DailyRedPoint;
    eng::Handle<eng::GameObject> GunRedPoint;
    eng::Handle<eng::GameObject> TovikRedPoint;
    // The panel templates of the scene, found by their names.
    std::vector<eng::Handle<eng::GameObject>> PanelList;
    // The wanted-poster strip: the poster template, the strip's content and its scroll view.
    eng::Handle<eng::GameObject> PropItem;
    eng::Handle<eng::RectTransform> propContent;
    eng::Handle<ScrollRectMe> scrollRect;
    eng::Handle<eng::GameObject> CapsuleIcon;
    eng::Handle<eng::GameObject> HeroIcon;
    // The chapter background (a sprite renderer) and ground (a path terrain).
    eng::Handle<eng::GameObject> BackGround;
    eng::Handle<eng::GameObject> Terrain;
    // The ground's two fill materials by resource path: the back tiles, then the front ones.
    std::array<std::string, 2> mat;

    // The 17 posters in chapter order.
    std::vector<eng::Handle<eng::GameObject>> proList;
    eng::Vec3 endrota{0, 0, -45};
    eng::Vec2 startscale{0.87f, 0.87f};
    eng::Vec2 endscale{0.95f, 0.95f};
    int scalecount = 0;
    // The scale of the poster at the strip's centre.
    eng::Vec3 sca{0.87f, 0.87f, 1};
    // The pulse of the top-bar amounts.
    eng::Vec3 vec12{1.3f, 1.3f, 1};
    // The periodic check has switched the daily red point on; it checks no more this visit.
    bool isOpenRed = false;
    // Seconds since the last daily check; starting at 30 makes the first check run at once.
    float redPointTime = 30;
    // Seconds since the hero list and the gun list took their refresh flags.
    float time1 = 0;
    float time2 = 0;

    // PanelSource and CurrencyIcons.
    std::vector<eng::GameObject*> PanelTemplates() const override;
    eng::GameObject* CoinIcon() const override;
    eng::GameObject* DiamondIcon() const override;

    // The button handlers (on the release, except Play on the press).
    void ClickSet();
    void ClickBox();
    void ClickCapsule();
    void ClickTovik();
    void ClickGun();
    void ClickStore();
    void ClickDaily();
    void ClickFragment();
    void ClickTask();
    void ClickPlay();
    // Opens any panel by its type.
    void OpenPanel(ComPanelType panelType);

    // The listeners of the top bar's and red points' events.
    void FreshCoin();
    void FreshDiamonds();
    void ReduceCurrency();
    void SetRedPoint(bool show);
    void SetGunRedPoint(bool show);
    void SetTovikRedPoint(bool show);
    void ShowTopMessage();
    void HideTopMessage();

    // The poster strip: one poster per chapter, the current chapter's in the middle.
    void SetWantedPanel();
    // The strip came to rest: the poster under the centre mark is set exactly in place.
    void StopScrollCallback();

    // The hero button's pulse: two beats, a 2 s pause, again. Nothing on this screen starts it.
    void ScaleHeroIcon1();
    void ScaleHeroIcon2();

    // The repairs of the stored record the menu makes when it is created: owned lists that are
    // missing get the chosen hero or gun, the rocket is owned by every player, and a gatling left
    // over from a boss fight gives way to gun 1 before the owned list is seeded from the choice.
    static void RepairRecord(SaveDataCom& record, GameManager2* shared);
    // Task cool-downs that have ended (or end more than a day from now) are cleared.
    static void ResetEndedTaskCoolDowns(SaveDataCom& record);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void DressChapter();
    void ReportMissingReferences() const;
    void WireButtons();
    void ListenToEvents(bool on);
    void CheckDailyRedPoint();
    void CapsuleWobble();
    void CountUp(eng::Handle<eng::Text> text, int GameManager2::*last, int SaveDataCom::*total, bool coins);
    void ShowTopHalves(bool shown);

    bool m_listening = false;
};
