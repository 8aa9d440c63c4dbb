/*
 * Runs the main menu scene from creation to teardown. Awake claims the singleton, dresses the
 * chapter and repairs the stored record, so Start already reads repaired lists when it wires
 * buttons, fills the texts and builds the poster strip. After that the work is driven by
 * callbacks: button listeners push panels or load a scene, events from ComEventCenter refresh the
 * top bar and red points, and Update runs the slow timers. Most parts reach scene objects through
 * Live, which gives null for an object that is unset or gone, and that part is then skipped. The
 * stored record and the shared GameManager2 state are common to this screen and the others, and
 * the shared state may be absent.
 */
#include "game/menu/ComposeUIManager.h"

#include "game/foundation/CountUpText.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/PathTerrain.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/ContentIds.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/NewDay.h"
#include "game/foundation/ObjectPool.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScrollRectMe.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/PanelSteps.h"
#include "game/menu/MainMenuPlay.h"
#include "game/menu/WantedMain.h"

namespace {

// Number of posters SetWantedPanel creates; with the spacing below, the last one, index 16, stands
// at x = 6400.
constexpr int Chapters = 17;
// The posters stand this far apart on the strip, in canvas units.
constexpr float PosterSpacing = 400;
// The resting scale of a poster. It must differ from sca (0.87), because StopScrollCallback
// recognises the centre poster by its scale alone.
constexpr float PosterScale = 0.8f;
// redPointTime starts at this same value, so the first Update already checks instead of waiting
// half a minute.
constexpr float DailyCheckSeconds = 30;
constexpr float ListRefreshSeconds = 15;
constexpr float StripInertiaSeconds = 0.3f;
// A cool-down still running lies between 1 s and a day less a second ahead.
constexpr int CoolDownMax = 86399;

// One set flag is enough to light the red point on the box button; the flags are read here and not
// cleared.
bool AnyNewBoxOrKey(const SaveDataCom& r) {
    return r.GetNewGoldBox || r.GetNewGoldKey || r.GetNewIronBox || r.GetNewIronKey || r.GetNewSilverBox ||
           r.GetNewSilverKey;
}

// Clears the flag when the end lies outside 1 to CoolDownMax seconds from now. With 30 s left it
// stays; at 0 or in the past it is cleared; at 90000 s it is cleared too, so a device clock that
// was set back cannot lock a task for days. The stored end time is not touched.
void ClearEndedCoolDown(bool& flag, eng::DateTime until, eng::DateTime now) {
    if (!flag) return;
    // The saturating conversion keeps a very distant date at the edge of the int range instead of
    // wrapping into the valid window, so the test below still clears it.
    const int seconds = eng::DateTime::SaturatingSecondsToInt(eng::DateTime::SecondsBetween(now, until));
    if (seconds < 1 || seconds > CoolDownMax) flag = false;
}

// The check keeps the list free of a second entry, since the repair runs again each time the menu
// is created.
void AddIfAbsent(std::vector<int>& list, int id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

} // namespace

// --- Where the other parts find the menu ---

std::vector<eng::GameObject*> ComposeUIManager::PanelTemplates() const {
    // Dead handles are dropped and the order of PanelList is kept, so an index here need not match
    // one there. The pointers are plain, so use them at once rather than storing them.
    std::vector<eng::GameObject*> templates;
    for (const auto& panel : PanelList)
        if (eng::GameObject* go = Live(panel)) templates.push_back(go);
    return templates;
}

eng::GameObject* ComposeUIManager::CoinIcon() const { return Live(coinIcon); }
eng::GameObject* ComposeUIManager::DiamondIcon() const { return Live(diamondIcon); }

// --- Creation and start ---

void ComposeUIManager::RepairRecord(SaveDataCom& record, GameManager2* shared) {
    // The gatling of the boss fights is given back first, so that the owned list is never seeded
    // with a gun the player does not own.
    if (record.CurrentGunId == ContentIds::GatlingGunId || record.LastGunId == ContentIds::GatlingGunId ||
        (shared && shared->CurrentGunId == ContentIds::GatlingGunId)) {
        // The shared state is optional; the stored record is corrected with or without it.
        if (shared) shared->SelectGunId = 1;
        record.CurrentGunId = 1;
    }
    // A list is seeded when it is absent, not when it is merely empty. With HeroId 3 and no stored
    // list the result is {3}; with gun 1 and no stored list the guns become {1, rocket}.
    if (!record.UnLockHeroIdList) record.UnLockHeroIdList = std::vector<int>{record.HeroId};
    if (!record.UnLockGunIdList) record.UnLockGunIdList = std::vector<int>{record.CurrentGunId};
    // The rocket belongs to every player.
    AddIfAbsent(*record.UnLockGunIdList, ContentIds::RocketGunId);
}

void ComposeUIManager::ResetEndedTaskCoolDowns(SaveDataCom& record) {
    // The clock is read once, so both tasks are judged against the same moment.
    const eng::DateTime now = eng::Clock::Current().Now();
    ClearEndedCoolDown(record.LevelTaskCD, record.NextLevelTaskTime, now);
    ClearEndedCoolDown(record.AdTaskCD, record.NextAdTaskTime, now);
}

void ComposeUIManager::Awake() {
    ClaimInstance();
    DressChapter();
    RepairRecord(SaveDataCom::Instance(), GameManager2::Instance());
}

void ComposeUIManager::DressChapter() {
    // Past the last chapter the menu shows the table's last row; the stored chapter stays.
    const ChapterItem* chapter = ChapterRowOrLast(SaveDataCom::Instance().BossId);
    // Without a row the background, the ground and mat keep what they had.
    if (!chapter) return;
    if (eng::GameObject* bg = Live(BackGround)) {
        if (auto* picture = bg->GetComponent<eng::SpriteRenderer>())
            picture->SetSprite("Background/" + chapter->theme);
        else
            LogMissingPart("ComposeUIManager", *bg, "SpriteRenderer", "the chapter background is not shown");
    }
    // The order matters: back tiles at index 0, front tiles at index 1. A tile value of "3" gives
    // "TilemapMaterial/TileBgMaterial_3" and "TilemapMaterial/TileMaterial_3".
    mat = {"TilemapMaterial/TileBgMaterial_" + chapter->tile, "TilemapMaterial/TileMaterial_" + chapter->tile};
    if (eng::GameObject* ground = Live(Terrain)) {
        if (auto* terrain = ground->GetComponent<eng::PathTerrain>()) {
            terrain->SetTerrainMaterial("TilemapMaterial/Terrain_" + chapter->tile);
            terrain->SetFillMaterials({mat.begin(), mat.end()});
        } else {
            LogMissingPart("ComposeUIManager", *ground, "PathTerrain", "the ground keeps its look");
        }
    }
}

void ComposeUIManager::Start() {
    GameManager2* shared = GameManager2::Instance();
    SaveDataCom& record = SaveDataCom::Instance();
    if (shared) {
        // Raises both refresh flags at once, so the hero and gun lists need not wait for the 15 s
        // throttle in Update.
        shared->RefreshGun = true;
        shared->RefreshTovik = true;
    }
    ReportMissingReferences();
    WireButtons();
    ListenToEvents(true);
    if (ScrollRectMe* strip = Live(scrollRect)) {
        strip->inertiaMaxTime = StripInertiaSeconds;
        // The scroll view keeps this callback, so it holds a handle instead of the plain pointer;
        // once the menu is gone, Live yields null and nothing is called.
        const eng::Handle<ComposeUIManager> self(this);
        strip->stopScrollCallback = [self](eng::GameObject&) {
            if (ComposeUIManager* menu = Live(self)) menu->StopScrollCallback();
        };
    }
    SetShown(BoxRedPoint, AnyNewBoxOrKey(record));
    SetText(LevelText, "LEVEL-" + std::to_string(record.LevelToShow));
    SetText(CoinText, GameManager2::GetString(static_cast<float>(record.TotalGoldCount)));
    SetText(DiamondText, GameManager2::GetString(static_cast<float>(record.TotalDiamondCount)));
    SetWantedPanel();

    // Panels and pooled objects are cleared before the login reward check further down; in the
    // other order, a panel opened by that check would be cleared again.
    if (PanelManager* panels = PanelManager::Instance()) panels->ClearAll();
    ObjectPool::Instance()->CleanPool();
    if (ComAudio* audio = ComAudio::instance())
        audio->StartSceneMusic(AudioType::MenuBGM);
    else
        LogMissingInScene("ComposeUIManager", "Main", "sound service (ComAudio)", "the menu is silent");

    CapsuleWobble();
    // Sets the point directly in either direction. On a new day the first Update also broadcasts
    // it, and that is what sets isOpenRed and ends the periodic check.
    SetShown(DailyRedPoint, IsNewDay(eng::Clock::Current().Now(), record.LastSignInDay));
    ResetEndedTaskCoolDowns(record);
    GameManager2::CheckShowLoginRewardPanel();
    if (shared) shared->isBossLevel = false;
}

// The helper lambdas are used only inside this function, but the listeners they register live on
// with the buttons. The listeners therefore capture handles and the method pointer by value.
void ComposeUIManager::WireButtons() {
    const eng::Handle<ComposeUIManager> self(this);
    using Handler = void (ComposeUIManager::*)();
    // Grows `grow` on the press and acts on the release, `grow` back at 1 first; with no object to
    // grow, the button only acts on the release.
    auto onRelease = [&](const eng::Handle<eng::GameObject>& button, eng::GameObject* grow, Handler handler) {
        eng::GameObject* go = Live(button);
        if (!go) return;
        UIEventListener& listener = UIEventListener::Get(*go);
        // With no object to grow this handle is empty, so the release listener skips the scaling
        // and still runs the handler.
        const eng::Handle<eng::GameObject> grown(grow);
        if (grow)
            listener.OnMouseDown.AddListener([grown](eng::GameObject&) {
                GameManager2* shared = GameManager2::Instance();
                if (eng::GameObject* g = Live(grown); g && shared) shared->BtnToBig(*g);
            });
        listener.OnMouseUp.AddListener([self, grown, handler](eng::GameObject&) {
            if (eng::GameObject* g = Live(grown)) eng::Tweens::Scale(*g, 1.0f, 0.1f);
            if (ComposeUIManager* menu = Live(self)) (menu->*handler)();
        });
    };
    auto itself = [](const eng::Handle<eng::GameObject>& b) { return Live(b); };
    // Gives null for a missing button or one without a parent, and onRelease then wires the button
    // without the growing effect.
    auto parentOf = [](const eng::Handle<eng::GameObject>& b) {
        eng::GameObject* go = Live(b);
        return go ? go->parent() : nullptr;
    };
    onRelease(btn_Set, itself(btn_Set), &ComposeUIManager::ClickSet);
    onRelease(btn_Box, parentOf(btn_Box), &ComposeUIManager::ClickBox);
    onRelease(btn_Capsule, parentOf(btn_Capsule), &ComposeUIManager::ClickCapsule);
    onRelease(btn_Tovik, itself(btn_Tovik), &ComposeUIManager::ClickTovik);
    // Opens the same panel as btn_Tovik, but has nothing that grows.
    onRelease(btn_Hero, nullptr, &ComposeUIManager::ClickTovik);
    onRelease(btn_Gun, itself(btn_Gun), &ComposeUIManager::ClickGun);
    onRelease(btn_Store, parentOf(btn_Store), &ComposeUIManager::ClickStore);
    onRelease(btn_AddCoin, itself(btn_AddCoin), &ComposeUIManager::ClickStore);
    onRelease(btn_AddDiamond, itself(btn_AddDiamond), &ComposeUIManager::ClickStore);
    onRelease(btn_Daily, parentOf(btn_Daily), &ComposeUIManager::ClickDaily);
    onRelease(btn_Fragment, parentOf(btn_Fragment), &ComposeUIManager::ClickFragment);
    onRelease(btn_Task, parentOf(btn_Task), &ComposeUIManager::ClickTask);
    if (eng::GameObject* play = Live(btn_Play))
        UIEventListener::BindPress(*play, [self](eng::GameObject&) {
            if (ComposeUIManager* menu = Live(self)) menu->ClickPlay();
        });
}

void ComposeUIManager::ReportMissingReferences() const {
    // What the scene lacks is skipped; it is said once, so a broken menu scene is easy to find.
    std::string missing;
    // Appends the name of a dead reference, with a comma in front of each but the first, so the
    // list ends up as one readable log line.
    auto check = [&](const char* field, const auto& handle) {
        if (!Live(handle)) missing += std::string(missing.empty() ? "" : ", ") + field;
    };
    check("btn_Set", btn_Set);
    check("btn_Box", btn_Box);
    check("btn_Capsule", btn_Capsule);
    check("btn_Tovik", btn_Tovik);
    check("btn_Hero", btn_Hero);
    check("btn_Gun", btn_Gun);
    check("btn_Store", btn_Store);
    check("btn_AddCoin", btn_AddCoin);
    check("btn_AddDiamond", btn_AddDiamond);
    check("btn_Daily", btn_Daily);
    check("btn_Fragment", btn_Fragment);
    check("btn_Task", btn_Task);
    check("btn_Play", btn_Play);
    check("CoinText", CoinText);
    check("DiamondText", DiamondText);
    check("LevelText", LevelText);
    check("CoinIcon", coinIcon);
    check("DiamondIcon", diamondIcon);
    check("BoxRedPoint", BoxRedPoint);
    check("DailyRedPoint", DailyRedPoint);
    check("GunRedPoint", GunRedPoint);
    check("TovikRedPoint", TovikRedPoint);
    check("PropItem", PropItem);
    check("propContent", propContent);
    check("scrollRect", scrollRect);
    check("CapsuleIcon", CapsuleIcon);
    check("HeroIcon", HeroIcon);
    check("BackGround", BackGround);
    check("Terrain", Terrain);
    // The panel list counts as missing when it yields no live template at all; a single dead entry
    // is not reported.
    if (PanelTemplates().empty()) missing += std::string(missing.empty() ? "" : ", ") + "PanelList";
    if (!missing.empty())
        eng::Log::ErrorOnce("ComposeUIManager.references", "ComposeUIManager: '", gameObject().name(), "' has no ",
                            missing, "; those parts are skipped");
}

void ComposeUIManager::ListenToEvents(bool on) {
    using E = ComEventTypeEnum;
    // Makes repeated calls harmless: a second "on" cannot register a method twice, and OnDestroy
    // on a menu whose Start never ran removes nothing.
    if (on == m_listening) return;
    // One table serves both adding and removing, so a listener added here is also removed. The
    // method parameter is generic because some listeners take a bool and others take nothing.
    auto both = [on](E e, auto method, ComposeUIManager* self) {
        if (on)
            ComEventCenter::AddListener(e, self, method);
        else
            ComEventCenter::RemoveListener(e, self, method);
    };
    both(E::FreshCoins, &ComposeUIManager::FreshCoin, this);
    both(E::FreshDiamond, &ComposeUIManager::FreshDiamonds, this);
    both(E::ReduceCurrency, &ComposeUIManager::ReduceCurrency, this);
    both(E::SetRedPoint, &ComposeUIManager::SetRedPoint, this);
    both(E::SetGunRedPoint, &ComposeUIManager::SetGunRedPoint, this);
    both(E::SetTovikRedPoint, &ComposeUIManager::SetTovikRedPoint, this);
    both(E::ShowTopMessage, &ComposeUIManager::ShowTopMessage, this);
    both(E::HideTopMessage, &ComposeUIManager::HideTopMessage, this);
    m_listening = on;
}

// The event centre was given the plain pointer of this object, so the listeners must be removed
// before the object goes away.
void ComposeUIManager::OnDestroy() { ListenToEvents(false); }

// --- Each frame ---

void ComposeUIManager::Update() {
    // While the point has not been raised, the check repeats every 30 s of game time, which
    // catches a new day that starts with the menu open.
    if (!isOpenRed) {
        redPointTime += eng::Time::deltaTime();
        if (redPointTime >= DailyCheckSeconds) {
            redPointTime = 0;
            CheckDailyRedPoint();
        }
    }
    GameManager2* shared = GameManager2::Instance();
    if (!shared) return;
    // Each list rebuilds at most once per 15 s of game time unless another screen asks for it.
    auto throttle = [](bool& flag, float& clock) {
        // The clock stands still while the flag is up. It counts again once the flag has been
        // lowered, so the 15 s run from that moment and not from when the flag was raised.
        if (flag) return;
        clock += eng::Time::deltaTime();
        if (clock > ListRefreshSeconds) {
            clock = 0;
            flag = true;
        }
    };
    throttle(shared->RefreshTovik, time1);
    throttle(shared->RefreshGun, time2);
}

void ComposeUIManager::CheckDailyRedPoint() {
    // On the same day as the last sign-in isOpenRed stays false, so the timer in Update tries
    // again.
    if (!IsNewDay(eng::Clock::Current().Now(), SaveDataCom::Instance().LastSignInDay)) return;
    isOpenRed = true;
    // Sent as an event rather than set directly; this menu's own SetRedPoint receives it like any
    // other listener.
    ComEventCenter::Broadcast(ComEventTypeEnum::SetRedPoint, true);
}

// --- Buttons ---

void ComposeUIManager::OpenPanel(ComPanelType panelType) { PushPanel(panelType); }

void ComposeUIManager::ClickSet() { PushPanel(ComPanelType::SetPanel); }

void ComposeUIManager::ClickBox() {
    // Hides the mark on screen only. The stored flags stay as they are, so Start shows the point
    // again if nothing has cleared them by then.
    SetShown(BoxRedPoint, false);
    PushPanel(ComPanelType::BoxPanel);
}

void ComposeUIManager::ClickCapsule() { PushPanel(ComPanelType::CapsulePanel); }

void ComposeUIManager::ClickTovik() {
    SetShown(TovikRedPoint, false);
    PushPanel(ComPanelType::TovikPanel);
}

void ComposeUIManager::ClickGun() {
    SetShown(GunRedPoint, false);
    PushPanel(ComPanelType::GunPanel);
}

void ComposeUIManager::ClickStore() {
    const GameManager2* shared = GameManager2::Instance();
    // Three buttons lead here, and this keeps a second store panel from being pushed on top of an
    // open one. Without the shared state the panel is pushed regardless.
    if (shared && shared->isOpenStorePanel) return;
    PushPanel(ComPanelType::StorePanel);
}

void ComposeUIManager::ClickDaily() { PushPanel(ComPanelType::DailyPanel); }
void ComposeUIManager::ClickFragment() { PushPanel(ComPanelType::FragmentPanel); }
void ComposeUIManager::ClickTask() { PushPanel(ComPanelType::TaskPanel); }

void ComposeUIManager::ClickPlay() {
    // The sound is optional, while the shared state below is required, because NextScene takes it
    // by reference to choose the scene.
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::MenuBtnPlay);
    GameManager2* shared = GameManager2::Instance();
    if (!shared) {
        eng::Log::ErrorOnce("ComposeUIManager.shared", "ComposeUIManager: no shared game state; Play does nothing");
        return;
    }
    LoadSceneSoon(MainMenuPlay::NextScene(SaveDataCom::Instance(), *shared));
}

// --- The top bar ---

void ComposeUIManager::CountUp(eng::Handle<eng::Text> text, int GameManager2::*last, int SaveDataCom::*total,
                               bool coins) {
    // The two member pointers let coins and diamonds share this code: `last` names the amount last
    // shown in the shared state, `total` the stored amount to reach.
    const eng::Handle<ComposeUIManager> self(this);
    CountUpCounter(text, vec12, last, total, [self, coins] {
        // The coins' count-up also brings the diamonds up to date; the diamonds' does not.
        if (ComposeUIManager* menu = Live(self); menu && coins)
            SetText(menu->DiamondText,
                    GameManager2::GetString(static_cast<float>(SaveDataCom::Instance().TotalDiamondCount)));
    });
}

void ComposeUIManager::FreshCoin() {
    CountUp(CoinText, &GameManager2::LastCoinCount, &SaveDataCom::TotalGoldCount, true);
}

void ComposeUIManager::FreshDiamonds() {
    CountUp(DiamondText, &GameManager2::LastDiamondCount, &SaveDataCom::TotalDiamondCount, false);
}

// Writes both amounts at once with no count-up, unlike FreshCoin and FreshDiamonds.
void ComposeUIManager::ReduceCurrency() {
    const SaveDataCom& record = SaveDataCom::Instance();
    SetText(DiamondText, GameManager2::GetString(static_cast<float>(record.TotalDiamondCount)));
    SetText(CoinText, GameManager2::GetString(static_cast<float>(record.TotalGoldCount)));
}

void ComposeUIManager::SetRedPoint(bool show) { SetShown(DailyRedPoint, show); }
void ComposeUIManager::SetGunRedPoint(bool show) { SetShown(GunRedPoint, show); }
void ComposeUIManager::SetTovikRedPoint(bool show) { SetShown(TovikRedPoint, show); }

void ComposeUIManager::ShowTopHalves(bool shown) {
    // Each half is found as the parent of its amount text, so moving a text under another parent
    // in the scene changes what gets hidden. A missing text or parent leaves that half alone.
    for (auto* text : {&CoinText, &DiamondText})
        if (eng::GameObject* go = ObjectOf(*text))
            if (eng::GameObject* half = go->parent()) half->SetActive(shown);
}

void ComposeUIManager::ShowTopMessage() { ShowTopHalves(true); }
void ComposeUIManager::HideTopMessage() { ShowTopHalves(false); }

// --- The poster strip ---

void ComposeUIManager::SetWantedPanel() {
    eng::GameObject* templ = Live(PropItem);
    eng::RectTransform* content = Live(propContent);
    if (!templ || !content) return;
    for (int index = 0; index < Chapters; ++index) {
        eng::GameObject* poster = eng::Instantiate(*templ, &content->gameObject(), eng::InstantiateOptions{true});
        // The template's own scale is replaced, so that a new poster is not mistaken for the
        // centre one.
        poster->transform().SetLocalScale({PosterScale, PosterScale, 1});
        // The engine has no layout group: the strip's spacing is placed here.
        if (auto* rect = poster->GetComponent<eng::RectTransform>())
            rect->SetAnchoredPosition({index * PosterSpacing, 0});
        if (WantedMain* wanted = poster->GetComponent<WantedMain>())
            wanted->Init(index);
        else
            LogMissingPart("ComposeUIManager", *templ, "WantedMain", "the posters stay blank");
        // Activated after placing and Init, so the poster does not appear before it is filled.
        poster->SetActive(true);
        // Kept even without a WantedMain; StopScrollCallback tests for the component again.
        proList.emplace_back(poster);
    }
    // Moves the content left by the chapter's offset: for BossId 3 the poster stands at x = 1200
    // and the content goes to -1200, which puts that poster in the middle.
    content->SetAnchoredPosition({SaveDataCom::Instance().BossId * -PosterSpacing, 0});
}

void ComposeUIManager::StopScrollCallback() {
    eng::RectTransform* content = Live(propContent);
    if (!content) return;
    for (const auto& handle : proList) {
        eng::GameObject* poster = Live(handle);
        // The centre poster is the one whose scale equals sca, so whatever enlarges posters while
        // scrolling must use that same value. With no match the strip stays where it stopped; with
        // several, the last one decides.
        if (!poster || poster->transform().localScale() != sca) continue;
        if (const WantedMain* wanted = poster->GetComponent<WantedMain>())
            content->SetAnchoredPosition({wanted->id * -PosterSpacing, 0});
    }
}

// --- Idle animations ---

void ComposeUIManager::CapsuleWobble() {
    eng::GameObject* icon = Live(CapsuleIcon);
    if (!icon) return;
    const eng::Handle<ComposeUIManager> self(this);
    const eng::Handle<eng::GameObject> held(icon);
    // Turns to -45 degrees in 0.8 s, back to 0 in 0.3 s, then waits 2 s, so one round takes 3.1 s.
    // Each step starts from the callback of the one before, so the loop does not nest calls, and
    // it ends for good once the icon or the menu is gone.
    eng::Tweens::LocalRotateZ(*icon, endrota.z, 0.8f).OnComplete([self, held] {
        eng::GameObject* i = Live(held);
        if (!i) return;
        eng::Tweens::LocalRotateZ(*i, 0, 0.3f).OnComplete([self] {
            if (ComposeUIManager* menu = Live(self)) eng::Invoke(*menu, "CapsuleWobble", 2.0, [self] {
                if (ComposeUIManager* m = Live(self)) m->CapsuleWobble();
            });
        });
    });
}

void ComposeUIManager::ScaleHeroIcon1() {
    eng::GameObject* icon = Live(HeroIcon);
    if (!icon) return;
    const eng::Handle<ComposeUIManager> self(this);
    // The growing half of a beat; its callback hands over to ScaleHeroIcon2, which shrinks the
    // icon and decides whether to repeat or pause.
    eng::Tweens::Scale(*icon, eng::Vec3{endscale.x, endscale.y, 0}, 0.3f).OnComplete([self] {
        if (ComposeUIManager* menu = Live(self)) menu->ScaleHeroIcon2();
    });
}

void ComposeUIManager::ScaleHeroIcon2() {
    eng::GameObject* icon = Live(HeroIcon);
    if (!icon) return;
    const eng::Handle<ComposeUIManager> self(this);
    eng::Tweens::Scale(*icon, eng::Vec3{startscale.x, startscale.y, 0}, 0.3f).OnComplete([self] {
        ComposeUIManager* menu = Live(self);
        if (!menu) return;
        // Counts finished beats. After the first the count is 1 and another beat starts; after the
        // second it is 2 and the pause begins. A beat takes 0.6 s, so a round with its pause takes
        // 3.2 s.
        if (++menu->scalecount < 2) {
            menu->ScaleHeroIcon1();
            return;
        }
        // Without this reset the count would go on to 3 in the next round, and each later round
        // would have a single beat.
        menu->scalecount = 0;
        eng::Invoke(*menu, "ScaleHeroIcon1", 2.0, [self] {
            if (ComposeUIManager* m = Live(self)) m->ScaleHeroIcon1();
        });
    });
}
