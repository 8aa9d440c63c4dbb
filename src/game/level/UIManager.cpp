/*
 * Runs the level HUD: sets a scene up as a normal level or a boss fight, turns button presses into
 * panels or reward videos, and keeps bullet rows, balances, countdowns and the boss bar current.
 * Bullets, stars and hit points live in GameManager2 and SaveDataCom; the HUD draws them on
 * request, so a change there shows only after the matching refresh method runs. Awake registers
 * the HUD with the level furniture, and Start does the remaining setup if the shared state exists.
 * The countdowns are routines that stop at zero or by a flag.
 */
#include "game/level/UIManager.h"

#include "game/foundation/CountUpText.h"
#include "game/foundation/ContentIds.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Analytics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/CountdownText.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/Live.h"
#include "game/foundation/ObjectPool.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/foundation/CheckedIndex.h"
#include "game/level/GameManager.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/MissingPart.h"
#include "game/level/BossDamage.h"
#include "game/level/BossTarget.h"
#include "game/level/FirstGameRecord.h"
#include "game/level/LevelHero.h"
#include "game/level/LevelFurniture.h"
#include "game/level/TerrainManager.h"
#include "game/foundation/SafeRatio.h"
#include "game/foundation/SaturatingAdd.h"

namespace {

// The number of slots expected in each bullet row, and also the cap when extra bullets are
// granted.
constexpr int BulletSlots = 10;
constexpr int BossSeconds = 60;
constexpr int GatlingSeconds = 30;
constexpr int GrenadeGun = ContentIds::GrenadeGunId;

std::string ActiveScene() { return eng::Engine::Current().Scenes().ActiveSceneName(); }

// May return null, which is logged once, so callers test the result and leave the HUD as it is.
GameManager2* Shared() {
    GameManager2* shared = GameManager2::Instance();
    if (!shared) eng::Log::ErrorOnce("UIManager.shared", "UIManager: no shared game state; the HUD stays idle");
    return shared;
}

void SetColor(std::vector<eng::Handle<eng::Image>>& list, int index, eng::Color color) {
    if (auto* h = CheckedAt(list, index, "UIManager.PointList"))
        if (eng::Image* img = Live(*h)) img->color = color;
}

void ShowSlot(std::vector<eng::Handle<eng::GameObject>>& list, int index, bool shown, const char* site) {
    if (auto* h = CheckedAt(list, index, site)) SetShown(*h, shown);
}

} // namespace

// References that are no longer live are left out, so the result can be shorter than PanelList and
// its indexes need not match.
std::vector<eng::GameObject*> UIManager::PanelTemplates() const {
    std::vector<eng::GameObject*> templates;
    for (const auto& panel : PanelList)
        if (eng::GameObject* go = Live(panel)) templates.push_back(go);
    return templates;
}

LevelHero* UIManager::Hero() const { return LevelFurniture::Hero(*this); }

void UIManager::SetCanFire(bool on) const {
    if (gameplay::GameManager* manager = LevelFurniture::Manager(*this)) manager->canFire = on;
}

void UIManager::Awake() {
    // The first live HUD keeps the place; a later one takes it only when the stored handle is
    // dead.
    if (LevelFurniture* furniture = LevelFurniture::Of(*this); furniture && !Live(furniture->hud))
        furniture->hud = this;
    TerrainArray = TerrainManager::DressTerrains();
}

void UIManager::Start() {
    GameManager2* shared = Shared();
    // Leaving here also skips the listeners, and m_listening then stays false, so OnDestroy has
    // nothing to remove.
    if (!shared) return;
    SaveDataCom& record = SaveDataCom::Instance();
    const std::string scene = ActiveScene();
    const bool boss = scene == LevelContract::SceneBoss;

    shared->isVictory = false;
    initSeconds = nowSeconds = BossSeconds;
    initSeconds2 = nowSeconds2 = GatlingSeconds;
    if (ComAudio* audio = ComAudio::instance()) audio->StartSceneMusic(AudioType::StageBGM);
    shared->BulletOver = false;

    BackGround = eng::Find(LevelContract::NameBackground);
    if (eng::GameObject* background = Live(BackGround))
        if (auto* picture = background->GetComponent<eng::SpriteRenderer>())
            if (const ChapterItem* chapter = ChapterRowOrLast(record.BossId))
                picture->SetSprite("Background/" + chapter->theme);

    // ClickGet sets FirstGame to true, so here it means that the tutorial has been completed and
    // its mask and hand-out object are not needed in scene "1".
    if (record.FirstGame && scene == "1") {
        SetShown(FirstGameMask, false);
        SetShown(UIGirdObj, false);
    }

    // UpdateBulletPos reads this list, so it has to be filled before the first call below.
    posList = {pos1, pos2, pos3, pos4, pos5, pos6, pos7, pos8, pos9, pos10};
    WireButtons();

    if (boss) {
        // With both counts at 10 the difference in UpdateBulletState is 0, so a boss fight shows
        // ten bullets and no star marks.
        shared->_currentBulletCount = totalCount = normalCount = BulletSlots;
    } else {
        ShowLevelBanner(*shared);
        // A level without a stage row (the scenes right after level 100) has an empty bullet row.
        const StageItem* stage = StageRowOrNone(record.CurrentLevel);
        shared->_currentBulletCount = totalCount = stage ? stage->bullet : 0;
        // normalCount is the number of bullets that must be left for three stars.
        // UpdateBulletState marks the bullets above it, the ones that can be spent without losing
        // the third star.
        normalCount = stage ? stage->star3 : 0;
    }
    UpdateBulletPos(totalCount);
    UpdateBulletState();

    if (boss) {
        StartBossFight(*shared);
    } else {
        // A boss fight is over once its scene is left, whichever way: the focus rule must not keep
        // writing that fight's hit points from a normal level.
        shared->isBossLevel = false;
        if (scene != LevelContract::SceneNewChapteb && scene != LevelContract::SceneBossStart)
            FBLogManager::LogLogEnterLevelEventEvent(record.CurrentLevel);
    }

    if (PanelManager* panels = PanelManager::Instance()) panels->ClearAll();
    ObjectPool::Instance()->CleanPool();

    // These count what this level earns, so they start from zero in each scene.
    shared->GetStarCount = 0;
    shared->GetCoinCountInLevel = 0;
    shared->GetDiamondCountInLevel = 0;
    RefreshTop();

    ComEventCenter::AddListener(ComEventTypeEnum::FreshDiamond, this, &UIManager::FreshDiamonds);
    ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, this, &UIManager::FreshCoin);
    ComEventCenter::AddListener(ComEventTypeEnum::ShowTopMessage, this, &UIManager::ShowTopMessage);
    ComEventCenter::AddListener(ComEventTypeEnum::HideTopMessage, this, &UIManager::HideTopMessage);
    ComEventCenter::AddListener(ComEventTypeEnum::HideUIManagerBtn, this, &UIManager::HideUIManagerBtn);
    m_listening = true;

    // A gatling won before the boss scene is waiting in ClickUseGalting and starts at once.
    // Outside a boss scene the flag is dropped, so it cannot carry over to a later fight.
    if (shared->ClickUseGalting && boss) {
        SetShown(btn_Galting, true);
        ClickGaltingCallBack();
    } else {
        shared->ClickUseGalting = false;
    }
    ReportMissingReferences(scene);
}

void UIManager::ReportMissingReferences(const std::string& scene) const {
    // What a scene's HUD lacks is skipped and said once per scene for the run (the intro scenes
    // carry the HUD for its panel list only), so a level with a broken reference is easy to find.
    std::string missing;
    // Adds the field's name when its handle is not live, with a comma only between names, so one
    // log line lists them together.
    auto check = [&](const char* field, const auto& handle) {
        if (!Live(handle)) missing += std::string(missing.empty() ? "" : ", ") + field;
    };
    check("btn_Get", btn_Get);
    check("FirstGameMask", FirstGameMask);
    check("UIGirdObj", UIGirdObj);
    check("btn_Return", btn_Return);
    check("btn_Retry", btn_Retry);
    check("btn_Box", btn_Box);
    check("btn_Grenade", btn_Grenade);
    check("btn_Props", btn_Props);
    check("btn_Galting", btn_Galting);
    check("btn_Next", btn_Next);
    check("BoxRedPoint", BoxRedPoint);
    check("Bg", Bg);
    check("EndlessIcon", EndlessIcon);
    check("BossHp", BossHp);
    check("BossBackImage", BossBackImage);
    check("TopDiamondText", TopDiamondText);
    check("TopCoinText", TopCoinText);
    check("btn_AddCoin", btn_AddCoin);
    check("btn_AddDiamond", btn_AddDiamond);
    check("BossTimeText", BossTimeText);
    check("GaltingTimeText", GaltingTimeText);
    check("GatlingCircle", GatlingCircle);
    check("LevelMessage", LevelMessage);
    check("LevelText", LevelText);
    check("BoxImage", BoxImage);
    check("LevelBg", LevelBg);
    // One short list is enough to report the slots, since the three rows are drawn with the same
    // indexes.
    if (bulletOnList.size() < BulletSlots || bulletOffList.size() < BulletSlots || bulletStarList.size() < BulletSlots)
        missing += std::string(missing.empty() ? "" : ", ") + "bullet slots";
    if (PointList.size() < 10) missing += std::string(missing.empty() ? "" : ", ") + "PointList";
    if (!missing.empty())
        eng::Log::ErrorOnce("UIManager.references:" + scene, "UIManager in \"", scene, "\": no ", missing,
                            "; those parts are skipped");
}

void UIManager::OnDestroy() {
    // Each listener added in Start has its counterpart below; keep the two lists in step, or an
    // event could still call a destroyed HUD.
    if (!m_listening) return;
    ComEventCenter::RemoveListener(ComEventTypeEnum::FreshDiamond, this, &UIManager::FreshDiamonds);
    ComEventCenter::RemoveListener(ComEventTypeEnum::FreshCoins, this, &UIManager::FreshCoin);
    ComEventCenter::RemoveListener(ComEventTypeEnum::ShowTopMessage, this, &UIManager::ShowTopMessage);
    ComEventCenter::RemoveListener(ComEventTypeEnum::HideTopMessage, this, &UIManager::HideTopMessage);
    ComEventCenter::RemoveListener(ComEventTypeEnum::HideUIManagerBtn, this, &UIManager::HideUIManagerBtn);
    m_listening = false;
}

void UIManager::WireButtons() {
    eng::Handle<UIManager> self(this);
    // A missing button is skipped. The press handler goes through a handle, so a press that
    // arrives after the HUD is gone does nothing.
    auto bind = [&](const eng::Handle<eng::GameObject>& button, auto action) {
        if (eng::GameObject* go = Live(button))
            UIEventListener::BindPress(*go, [self, action](eng::GameObject&) {
                if (UIManager* hud = Live(self)) action(*hud);
            });
    };
    bind(btn_Return, [](UIManager&) { PushPanel(ComPanelType::ReturnPanel); });
    bind(btn_Retry, [](UIManager&) { PushPanel(ComPanelType::RetryPanel); });
    bind(btn_Box, [](UIManager& hud) {
        // Opening the box panel clears the badge that collecting a treasure switched on.
        SetShown(hud.BoxRedPoint, false);
        PushPanel(ComPanelType::BoxPanel);
    });
    bind(btn_AddCoin, [](UIManager&) { PushPanel(ComPanelType::StorePanel); });
    bind(btn_AddDiamond, [](UIManager&) { PushPanel(ComPanelType::StorePanel); });
    bind(btn_Next, [](UIManager& hud) { hud.ClickNext(); });
    bind(btn_Grenade, [](UIManager& hud) { hud.ClickGrenade(); });
    bind(btn_Props, [](UIManager& hud) { hud.ClickProps(); });
    bind(btn_Galting, [](UIManager& hud) { hud.ClickGalting(); });
}

void UIManager::ShowLevelBanner(GameManager2& shared) {
    const SaveDataCom& record = SaveDataCom::Instance();
    SetShown(LevelMessage, true);
    eng::StartRoutine(*this, BannerRoutine());
    SetText(LevelText, "LEVEL-" + std::to_string(record.LevelToShow));
    // The point of this level among its ten; the tenth is a chapter-box level.
    const int i = SaturatingAdd(record.LevelToShow, -1) % 10;
    shared.openBox = i == 9;
    for (int p = 0; p < i; ++p) SetColor(PointList, p, eng::Color::Bytes(110, 238, 76));
    SetColor(PointList, i, eng::Color::Bytes(255, 240, 0));
}

void UIManager::StartBossFight(GameManager2& shared) {
    SaveDataCom& record = SaveDataCom::Instance();
    eng::StartRoutine(*this, BossTimerRoutine());
    const ChapterItem* chapter = ChapterRowOrLast(record.BossId);
    const int blood = chapter ? chapter->blood : 0;
    // Hit points left from an earlier fight carry over, because RefreshBossHp stores them after
    // each hit. A value of zero or less means there is no fight to resume, so the boss starts with
    // the chapter's full amount.
    record.CurrentBossHp = record.LastBossHp;
    if (record.CurrentBossHp <= 0) {
        record.CurrentBossHp = blood;
        SetFill(BossHp, 1);
    } else {
        SetFill(BossHp, SafeRatio(record.CurrentBossHp, blood));
    }
    // The shared copy is taken after the choice above, so it holds the resumed or the full value.
    shared.BossHp = record.CurrentBossHp;
    shared.isBossLevel = true;
}

eng::Routine UIManager::BannerRoutine() {
    // The banner stays readable for 2.5 s. References are checked after the wait because the
    // objects may have gone in the meantime.
    co_await eng::WaitForSeconds(2.5);
    for (auto& point : PointList)
        if (eng::Image* img = Live(point)) FadeTo(*img, 0, 1);
    if (eng::Image* img = Live(BoxImage)) FadeTo(*img, 0, 1);
    if (eng::Image* img = Live(LevelBg)) FadeTo(*img, 0, 1);
    if (eng::Text* text = Live(LevelText)) FadeTo(*text, 0, 1);
}

// Centres nothing by itself: it picks the prepared position for a row of this many bullets, so 1
// uses pos1 and 10 uses pos10. Counts outside that range, such as 0 in a scene without a stage
// row, leave the rows where they are.
void UIManager::UpdateBulletPos(int index) {
    if (index < 1 || index > BulletSlots) return;
    const eng::Vec3* pos = CheckedAt(posList, index - 1, "UIManager.posList");
    if (!pos) return;
    for (auto* list : {&bulletOnList, &bulletOffList, &bulletStarList}) {
        if (list->empty()) continue;
        // The parent of the first slot is moved, which takes the slots below it along without
        // touching them one by one.
        if (eng::GameObject* first = Live(list->front()))
            if (eng::GameObject* row = first->parent()) row->transform().SetLocalPosition(*pos);
    }
}

void UIManager::UpdateBulletState() {
    GameManager2* shared = Shared();
    if (!shared) return;
    // Everything is hidden first, so slots from a longer earlier row do not stay visible.
    for (auto* list : {&bulletOnList, &bulletOffList, &bulletStarList})
        for (auto& slot : *list) SetShown(slot, false);
    const int count = shared->_currentBulletCount;
    for (int j = 0; j < count; ++j) {
        ShowSlot(bulletOnList, j, true, "UIManager.bulletOnList");
        ShowSlot(bulletOffList, j, true, "UIManager.bulletOffList");
        // With 8 bullets and normalCount 5, slots 0, 1 and 2 get the star mark. If no more than
        // normalCount are left, none does.
        if (j < count - normalCount) ShowSlot(bulletStarList, j, true, "UIManager.bulletStarList");
    }
}

// Takes the number of bullets left and hides the spent ones from slot 0 up: with totalCount 8 and
// 6 left, slots 0 and 1 go. The star-marked slots are at that end, so they are used up first. The
// bulletOffList picture is not hidden and remains as the empty slot.
void UIManager::RefreshBullet(int index) {
    for (int a = 0; a < totalCount - index; ++a) {
        ShowSlot(bulletOnList, a, false, "UIManager.bulletOnList");
        ShowSlot(bulletStarList, a, false, "UIManager.bulletStarList");
    }
}

void UIManager::SetStarResult() {
    GameManager2* shared = Shared();
    if (!shared) return;
    // A level skipped through the Next video counts as three stars, whatever bullets are left.
    if (clickNextBtn) {
        shared->GetStarCount = 3;
        return;
    }
    // Without a stage row there is nothing to measure the bullets against; nothing shows the
    // stars in those scenes, so the count stays as the start left it.
    const StageItem* stage = StageRowOrNone(SaveDataCom::Instance().CurrentLevel);
    if (!stage) return;
    const int b = shared->_currentBulletCount;
    // With star3 at 5 and star2 at 2, five bullets left give 3 stars, three give 2 and one gives
    // 1. A level with a stage row never gets less than one star.
    shared->GetStarCount = b >= stage->star3 ? 3 : b >= stage->star2 ? 2 : 1;
}

void UIManager::ShowAdBtn(bool b) {
    // A boss scene offers only the gatling, and it is shown even when the argument is false.
    if (ActiveScene() == LevelContract::SceneBoss) {
        SetShown(btn_Galting, true);
        return;
    }
    SetShown(btn_Grenade, b);
    // The Next button is switched through its parent, so anything else under that parent appears
    // and disappears with it.
    if (eng::GameObject* next = Live(btn_Next))
        if (eng::GameObject* parent = next->parent()) parent->SetActive(b);
    SetShown(btn_Props, b);
}

void UIManager::HideUIManagerBtn() {
    if (eng::GameObject* bg = Live(Bg); bg && !bg->activeSelf()) bg->SetActive(true);
    // Hides only what is showing; bringing the buttons back is left to other calls such as
    // ShowAdBtn.
    for (auto* button : {&btn_Return, &btn_Retry, &btn_Box, &btn_Grenade, &btn_Props, &btn_Galting, &btn_Next})
        if (IsShown(*button)) SetShown(*button, false);
}

void UIManager::RefreshBossHp() {
    SaveDataCom& record = SaveDataCom::Instance();
    // The hit is computed from the record's old value, so this must come before CurrentBossHp is
    // overwritten. The result may be below zero, in which case the bar is drawn empty.
    const int hp = BossHpAfterHit(record.CurrentBossHp, record.CurrentGunId, record.BossId);
    const ChapterItem* chapter = ChapterRowOrLast(record.BossId);
    const int blood = chapter ? chapter->blood : 0;
    record.CurrentBossHp = hp;
    const float fill = hp >= 0 ? SafeRatio(hp, blood) : 0.0f;
    SetFill(BossHp, fill);
    // The routine's handle is kept so that more hits during the two-second wait do not queue a
    // second panel.
    if (fill <= 0 && !c) c = eng::StartRoutine(*this, PushPassChapterLater());
    // StartBossFight resumes from this value, so it is written on each hit and not only at the end
    // of the fight.
    record.LastBossHp = record.CurrentBossHp;
}

eng::Routine UIManager::PushPassChapterLater() {
    co_await eng::WaitForSeconds(2);
    PushPanel(ComPanelType::PassChapterPanel);
}

void UIManager::ShowBossBack() {
    if (eng::GameObject* back = Live(BossBackImage))
        eng::Tweens::Scale(*back, 0.8f, 0.1f).SetEase(eng::Ease::InOutBack);
    // The panel does not depend on the image above; it is due a second later even when
    // BossBackImage is missing.
    eng::Invoke(*this, "ShowBossEscapedPanel", 1.0, [] { PushPanel(ComPanelType::BossEscapedPanel); });
}

bool UIManager::GetShake() const { return !SaveDataCom::Instance().MuteVibrate; }

std::string UIManager::ConverToTimeStr(int sec) { return ::ConverToTimeStr(sec); }

void UIManager::RefreshTop() {
    const SaveDataCom& record = SaveDataCom::Instance();
    SetText(TopCoinText, GameManager2::GetString(static_cast<float>(record.TotalGoldCount)));
    SetText(TopDiamondText, GameManager2::GetString(static_cast<float>(record.TotalDiamondCount)));
}

// Serves both balances: the member pointers select which last shown value and which total to count
// between, so coins and diamonds share one path.
void UIManager::CountUp(eng::Handle<eng::Text> text, int GameManager2::*last, int SaveDataCom::*total) {
    eng::Handle<UIManager> self(this);
    // Both counters show the balances again at the end, the other one too.
    CountUpCounter(text, vec12, last, total, [self] {
        if (UIManager* hud = Live(self)) hud->RefreshTop();
    });
}

void UIManager::FreshCoin() { CountUp(TopCoinText, &GameManager2::LastCoinCount, &SaveDataCom::TotalGoldCount); }

void UIManager::FreshDiamonds() {
    CountUp(TopDiamondText, &GameManager2::LastDiamondCount, &SaveDataCom::TotalDiamondCount);
}

void UIManager::ShowTopMessage() {
    // The parent of each text is switched, so whatever sits beside the number under it is shown or
    // hidden too.
    for (auto* text : {&TopCoinText, &TopDiamondText})
        if (eng::GameObject* go = ObjectOf(*text))
            if (eng::GameObject* parent = go->parent()) parent->SetActive(true);
}

void UIManager::HideTopMessage() {
    for (auto* text : {&TopCoinText, &TopDiamondText})
        if (eng::GameObject* go = ObjectOf(*text))
            if (eng::GameObject* parent = go->parent()) parent->SetActive(false);
}

void UIManager::ClickNext() {
    // Only one video request may be open at a time. The guard is taken before the request and
    // released in the reward callback, and a press that does not get it is ignored.
    if (!video.TakeGuard()) return;
    video.Request(*this, RewardVideoButton::Next, [this] {
        video.ClearGuard();
        // Set before the end animation starts, so that SetStarResult already sees the skip if it
        // is called from then on.
        clickNextBtn = true;
        if (LevelHero* hero = LevelFurniture::Hero(*this)) hero->PlayEndAni(true);
    });
}

void UIManager::ClickGrenade() {
    if (!video.TakeGuard()) return;
    video.Request(*this, RewardVideoButton::Grenade, [this] {
        video.ClearGuard();
        GameManager2* shared = Shared();
        // A hero who already holds the grenade gun gets no second one, though the guard has been
        // released by then.
        if (shared && shared->CurrentGunId != GrenadeGun)
            if (LevelHero* hero = Hero()) hero->ShouLei();
    });
}

void UIManager::ClickProps() {
    if (!video.TakeGuard()) return;
    video.Request(*this, RewardVideoButton::Props, [this] {
        video.ClearGuard();
        GameManager2* shared = Shared();
        if (!shared) return;
        // Three more bullets, but never beyond the ten slots: 4 left become 7, while 8 left become
        // 10.
        shared->_currentBulletCount = std::min(shared->_currentBulletCount + 3, BulletSlots);
        // RefreshBullet counts spent bullets from totalCount, so it has to restart from the new
        // number; the old total would hide bullets that were just granted.
        totalCount = shared->_currentBulletCount;
        UpdateBulletPos(totalCount);
        UpdateBulletState();
    });
}

void UIManager::ClickGalting() {
    if (!video.TakeGuard()) return;
    // While a gatling runs the press only starts the guard.
    if (!canClickAdBtn) return;
    video.Request(*this, RewardVideoButton::Galting, [this] { ClickGaltingCallBack(); });
}

void UIManager::Update() {
    video.Update();
    UpdateTutorial();
}

void UIManager::ClickGaltingCallBack() {
    GameManager2* shared = Shared();
    if (!shared) return;
    // The video's reward event and the daily count came with the button's grant; a gatling won on
    // the boss screens was counted there.
    nowSeconds2 = GatlingSeconds;
    // These are reset before the routine starts, because it ends on its next pass if it finds
    // over1 set or no time left.
    over1 = false;
    canClickAdBtn = false;
    SetShown(EndlessIcon, true);
    if (eng::GameObject* ring = ObjectOf(GatlingCircle))
        if (eng::GameObject* parent = ring->parent()) parent->SetActive(true);
    // A new grant restarts the count; one routine counts at a time.
    eng::StopRoutine(m_gatling);
    m_gatling = eng::StartRoutine(*this, GatlingRoutine());
    // The hero is told to take the gatling only when the flag is clear; for one won before the
    // boss scene that call is left out. The flag is therefore read here before the next step
    // clears it.
    if (!shared->ClickUseGalting)
        if (LevelHero* hero = Hero()) hero->Gatling();
    shared->ClickUseGalting = false;
    video.ClearGuard();
}

// Counts the gatling's time down by one each second, updating the ring and the text. At zero it
// ends the gatling once, with over1 marking that this has been done.
eng::Routine UIManager::GatlingRoutine() {
    co_await eng::WaitForSeconds(0.1);
    // Every pass waits, so the routine never spins; once the gatling has ended it stops.
    while (true) {
        if (nowSeconds2 <= 0) {
            if (!over1) {
                // Firing is switched off before the hero changes guns.
                SetCanFire(false);
                over1 = true;
                if (LevelHero* hero = Hero()) hero->BuQiang();
                SetShown(EndlessIcon, false);
                canClickAdBtn = true;
                SetFill(GatlingCircle, 0);
                if (eng::GameObject* ring = ObjectOf(GatlingCircle))
                    if (eng::GameObject* parent = ring->parent()) parent->SetActive(false);
                // The ring is filled again while its parent is hidden, so the next grant opens
                // with a full circle.
                SetFill(GatlingCircle, 1);
            }
            co_return;
        }
        if (over1) co_return;
        // The ring shows the share of time left: 15 of 30 seconds gives half a circle.
        SetFill(GatlingCircle, SafeRatio(nowSeconds2, GatlingSeconds));
        co_await eng::WaitForSeconds(1);
        --nowSeconds2;
        SetText(GaltingTimeText, ConverToTimeStr(nowSeconds2));
    }
}

// Counts the fight down from 60 and calls DaoJiShiJieShu at zero. If over is set earlier, the loop
// leaves on its next pass without ending the fight a second time.
eng::Routine UIManager::BossTimerRoutine() {
    co_await eng::WaitForSeconds(0.1);
    while (true) {
        if (nowSeconds <= 0) {
            if (!over) DaoJiShiJieShu();
            co_return;
        }
        if (over) co_return;
        co_await eng::WaitForSeconds(1);
        --nowSeconds;
        SetText(BossTimeText, ConverToTimeStr(nowSeconds));
    }
}

void UIManager::DaoJiShiJieShu() {
    // Firing stops before any of the checks below, so time running out blocks new shots even if
    // nothing else is decided here.
    SetCanFire(false);
    over = true;
    GameManager2* shared = Shared();
    // After the last shot the last bullet decides.
    if (!shared || shared->BulletOver) return;
    // A boss with no hit points left counts as beaten although time is up. Otherwise the losing
    // animation plays only if a boss was found and sent off.
    if (SaveDataCom::Instance().CurrentBossHp <= 0) {
        PushPanel(ComPanelType::PassChapterPanel);
    } else if (BossEscape()) {
        if (LevelHero* hero = LevelFurniture::Hero(*this)) hero->PlayEndAni(false);
    }
}

// Returns true only when an escape was started. A missing object or component is logged and gives
// false, and the caller then skips the hero's end animation.
bool UIManager::BossEscape() const {
    eng::GameObject* tagged = eng::FindWithTag(LevelContract::TagBoss);
    if (!tagged) {
        LogMissingInScene("UIManager", ActiveScene(), "object tagged \"Boss\"", "no boss escapes");
        return false;
    }
    BossTarget* boss = tagged->GetComponent<BossTarget>();
    if (!boss) {
        LogMissingPart("UIManager", *tagged, "Boss", "it does not escape");
        return false;
    }
    boss->BossEscape();
    return true;
}

void UIManager::UpdateTutorial() {
    SaveDataCom& record = SaveDataCom::Instance();
    const std::string scene = ActiveScene();
    // The Get button appears in scene "1" until the tutorial is completed, and in scene "21"
    // regardless of that.
    if (!((scene == "1" && !record.FirstGame) || scene == "21")) return;
    t1 += eng::Time::deltaTime();
    if (t1 <= 1.5f) return;
    // Scene "21" can be played with the tutorial already completed; the first-game events and
    // record are then left alone.
    if (!record.FirstGame) {
        FBLogManager::Services().Primary().ActivateApp();
        FBLogManager::LogShowGetButtonEvent();
        StartFirstGameRecord(record);
    }
    // Frame times cannot bring so large a negative value back above 1.5, so the steps below run
    // once per HUD. It is set before the button check, so a missing button does not repeat the
    // events above on each frame.
    t1 = -1e11f;
    eng::GameObject* get = Live(btn_Get);
    if (!get) return;
    eng::Handle<UIManager> self(this);
    // The handler is bound before the button is shown, so a visible button already reacts to a
    // press.
    UIEventListener::BindGrowAndRelease(*get, [self](eng::GameObject&) {
        if (UIManager* hud = Live(self)) hud->ClickGet();
    });
    get->SetActive(true);
    eng::Tweens::Scale(*get, eng::Vec3{1.2f, 1.2f, 1}, 0.2f).SetEase(eng::Ease::InOutSine);
}

void UIManager::ClickGet() {
    SetCanFire(true);
    // From here on UpdateTutorial passes over scene "1", and Start hides the mask when that scene
    // is entered again.
    SaveDataCom::Instance().FirstGame = true;
    SetShown(FirstGameMask, false);
    FBLogManager::Services().Primary().LogTutorialCompletion();
    SetShown(UIGirdObj, false);
    FBLogManager::LogClickGetButtonEvent();
}
