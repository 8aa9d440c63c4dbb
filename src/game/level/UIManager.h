#pragma once
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/PanelSource.h"
#include "game/foundation/services/RewardVideoButton.h"

namespace eng {
class GameObject;
class Image;
class Text;
}
class GameManager2;
class SaveDataCom;
class LevelHero;

// The display and in-level control of every level scene, of "Boss", and of "BossStart" and
// "NewChapteb" (which carry it for its panel list): the level's set-up when the scene starts, the
// bullet row and the stars it keeps, the four in-level video buttons, the boss fight's HP bar and
// 60-s timer, the first-game tutorial button, the buttons that open the return, retry, box and
// shop screens, and the top counters. References are set in the scene.
class UIManager : public eng::Component, public PanelSource {
public:
    eng::Handle<eng::GameObject> btn_Get;
    eng::Handle<eng::GameObject> FirstGameMask;
    eng::Handle<eng::GameObject> UIGirdObj;
    // Seconds since the scene started, for the tutorial button.
    float t1 = 0;
    eng::Handle<eng::GameObject> btn_Return;
    eng::Handle<eng::GameObject> btn_Retry;
    eng::Handle<eng::GameObject> btn_Box;
    eng::Handle<eng::GameObject> btn_Grenade;
    eng::Handle<eng::GameObject> btn_Props;
    eng::Handle<eng::GameObject> btn_Galting;
    eng::Handle<eng::GameObject> btn_Next;
    eng::Handle<eng::GameObject> BoxRedPoint;
    // Shown when the in-level buttons are hidden.
    eng::Handle<eng::GameObject> Bg;
    eng::Handle<eng::Image> EndlessIcon;
    eng::Handle<eng::Image> BossHp;
    eng::Handle<eng::GameObject> BossBackImage;
    // The bullet row: full bullets, empty slots and star markers share slot indices; the first
    // element of each has the row's parent.
    std::vector<eng::Handle<eng::GameObject>> bulletOnList;
    std::vector<eng::Handle<eng::GameObject>> bulletOffList;
    std::vector<eng::Handle<eng::GameObject>> bulletStarList;
    // The panel templates of the scene, found by their names.
    std::vector<eng::Handle<eng::GameObject>> PanelList;
    eng::Handle<eng::Text> TopDiamondText;
    eng::Handle<eng::Text> TopCoinText;
    eng::Handle<eng::GameObject> btn_AddCoin;
    eng::Handle<eng::GameObject> btn_AddDiamond;
    // Local positions of the bullet row's parent for 1 to 10 bullets.
    eng::Vec3 pos1{-525, -118, 0};
    eng::Vec3 pos2{-500, -118, 0};
    eng::Vec3 pos3{-475, -118, 0};
    eng::Vec3 pos4{-450, -118, 0};
    eng::Vec3 pos5{-425, -118, 0};
    eng::Vec3 pos6{-400, -118, 0};
    eng::Vec3 pos7{-350, -118, 0};
    eng::Vec3 pos8{-325, -118, 0};
    eng::Vec3 pos9{-300, -118, 0};
    eng::Vec3 pos10{-275, -118, 0};
    std::vector<eng::Vec3> posList;
    // Slots in the bullet row, and the bullets left that still keep three stars.
    int totalCount = 0;
    int normalCount = 0;
    // The boss timer.
    int initSeconds = 0;
    int nowSeconds = 0;
    eng::Handle<eng::Text> BossTimeText;
    bool over = false;
    // The gatling timer.
    int initSeconds2 = 0;
    int nowSeconds2 = 0;
    eng::Handle<eng::Text> GaltingTimeText;
    bool over1 = false;
    eng::Handle<eng::Image> GatlingCircle;
    eng::Handle<eng::GameObject> BackGround;
    std::vector<eng::Handle<eng::GameObject>> TerrainArray;
    // The gatling button may be used (false while a gatling runs).
    bool canClickAdBtn = true;
    // The level banner with its 10-point strip.
    eng::Handle<eng::GameObject> LevelMessage;
    eng::Handle<eng::Text> LevelText;
    std::vector<eng::Handle<eng::Image>> PointList;
    eng::Handle<eng::Image> BoxImage;
    eng::Handle<eng::Image> LevelBg;
    // The pulse scale of the top counters.
    eng::Vec3 vec12{1.3f, 1.3f, 1};
    // The four video buttons: one double-tap guard and clock (clickAdBtn, time1) and the reward
    // flags of each button.
    RewardVideoButton video;
    // The level was skipped by video.
    bool clickNextBtn = false;
    // The pending push of the chapter-passed screen.
    eng::RoutineHandle c;

    // The scene's panel templates (`PanelList`), for the panel stack.
    std::vector<eng::GameObject*> PanelTemplates() const override;

    // Places the parents of the three bullet lists for `index` slots (1 to 10; others do nothing).
    void UpdateBulletPos(int index);
    // Shows the slots of the bullets left, with star markers on those beyond `normalCount`.
    void UpdateBulletState();
    // After a shot, with `index` bullets left: the spent slots (from the first) lose their bullet
    // and marker.
    void RefreshBullet(int index);
    // The stars of the finished level into `GameManager2.GetStarCount`.
    void SetStarResult();
    // The in-level video buttons after the entrance or a gun change (true) and when the own gun
    // comes back (false); in "Boss" the gatling button whatever `b`.
    void ShowAdBtn(bool b);
    // Hides the in-level buttons (and shows `Bg`); also the listener of HideUIManagerBtn.
    void HideUIManagerBtn();
    // One hit on the boss: the damage rule of the saved gun, the bar, the record.
    void RefreshBossHp();
    // The boss got away: its picture pops in and the boss-escaped screen follows 1 s later.
    void ShowBossBack();
    // True unless vibration is switched off.
    bool GetShake() const;
    // "HH:MM:SS" of whole seconds; hours are not limited to 24.
    static std::string ConverToTimeStr(int sec);
    // Listeners of FreshCoins, FreshDiamond, ShowTopMessage and HideTopMessage.
    void FreshCoin();
    void FreshDiamonds();
    void ShowTopMessage();
    void HideTopMessage();

    // The handlers of the video buttons, acting on the press.
    void ClickNext();
    void ClickGrenade();
    void ClickProps();
    void ClickGalting();
    // The gatling grant: by the button's video, or at once when a boss fight starts with a gatling
    // won on the boss screens.
    void ClickGaltingCallBack();
    // The tutorial's Get button, on its release (the button is back at scale 1 by then).
    void ClickGet();
    // Time up in "Boss".
    void DaoJiShiJieShu();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The scene's hero (through its furniture), and the level manager's fire permission.
    LevelHero* Hero() const;
    void SetCanFire(bool on) const;
    // Sends the boss (the object tagged "Boss") away; false when there is no boss to send.
    bool BossEscape() const;
    void WireButtons();
    void ReportMissingReferences(const std::string& scene) const;
    void ShowLevelBanner(GameManager2& shared);
    void StartBossFight(GameManager2& shared);
    void UpdateTutorial();
    void CountUp(eng::Handle<eng::Text> text, int GameManager2::*last, int SaveDataCom::*total);
    void RefreshTop();

    eng::Routine BannerRoutine();
    eng::Routine GatlingRoutine();
    eng::Routine BossTimerRoutine();
    eng::Routine PushPassChapterLater();

    eng::RoutineHandle m_gatling;
    bool m_listening = false;
};
