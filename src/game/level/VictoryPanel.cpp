/*
 * Runs the won-level screen from its opening to the next scene. OnCreate fills the texts and
 * starts a chain of tweens in which the end of one star starts the next, closing with the small
 * stars flying and the lower block appearing. Collect and the rewarded double both end in Claim,
 * which changes the player's record, broadcasts the coin and diamond animations, and then opens
 * the rate panel or schedules the continue rule. isClickBtn lets one claim or replay through per
 * entry, and the reward read at the opening waits in m_coin and m_diamond until it is claimed.
 */
#include "game/level/VictoryPanel.h"

#include "game/foundation/ContentIds.h"

#include "engine/async/Routine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/SaveManagerCom.h"
#include "game/foundation/SceneFallback.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/ContinueRule.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/PanelSteps.h"
#include "game/foundation/SafeRatio.h"
#include "game/foundation/SaturatingAdd.h"

namespace {

// The last fixed level; winning it leads to the random levels and adds no stars.
constexpr int LastFixedLevel = 100;

void SetSprite(const eng::Handle<eng::Image>& image, const std::string& sprite) {
    if (eng::Image* img = Live(image)) img->sprite = sprite;
}

// A pickup icon: the sprite of the first kind picked up exactly once, shown; hidden otherwise.
void ShowPickup(const eng::Handle<eng::Image>& icon, const std::vector<std::string>& sprites, int gold, int silver,
                int iron, const char* site) {
    // Gold goes before silver and silver before iron: counts of 0, 1 and 1 give kind 1, the silver
    // sprite. The kind is also the index into the sprite list, so reordering either one without
    // the other shows the wrong picture.
    const int kind = gold == 1 ? 0 : silver == 1 ? 1 : iron == 1 ? 2 : -1;
    if (kind < 0) {
        SetShown(icon, false);
        return;
    }
    if (const std::string* sprite = CheckedAt(sprites, kind, site)) SetSprite(icon, *sprite);
    SetShown(icon, true);
}

std::string Money(int amount) { return GameManager2::GetString(static_cast<float>(amount)); }

} // namespace

void VictoryPanel::OnCreate() {
    SaveDataCom& record = SaveDataCom::Instance();
    GameManager2* shared = GameManager2::Instance();
    SaveManagerCom::Save();

    // The two events carry different numbers on purpose of the record: Claim raises LevelToShow on
    // each win, but CurrentLevel only while it is at most 100. Both are read before the claim, so
    // they still belong to the level just won.
    FBLogManager::Services().Standard().LevelComplete(record.CurrentLevel);
    FBLogManager::LogLevelVictoryEvent(record.LevelToShow, shared ? shared->GetStarCount : 0);
    if (record.LevelToShow == 10) FBLogManager::LogPassTenLevelEvent();

    WireButtons();
    RefreshTop();

    if (eng::GameObject* title = Live(VectoryWenZi)) {
        // The tween may finish after the screen is gone, so the callback holds a handle and checks
        // it rather than capturing this.
        eng::Handle<VictoryPanel> self(this);
        eng::Tweens::Scale(*title, 1.0f, 0.5f).SetEase(eng::Ease::InOutQuad).OnComplete([self] {
            if (VictoryPanel* panel = Live(self)) panel->ShowStar(panel->Star1, &VictoryPanel::AfterStar1);
        });
    }

    ShowChapter();
    ShowPickups();

    // A level without a stage row pays nothing.
    const StageItem* stage = StageRowOrNone(record.CurrentLevel);
    m_coin = stage ? stage->coin : 0;
    m_diamond = stage ? stage->diamond : 0;
    SetText(CoinCountText, std::to_string(m_coin));
    SetText(DiamondCountText, std::to_string(m_diamond));
    // Claim reads these shared copies back for the flying coin and diamond amounts, while the
    // record itself is paid from m_coin and m_diamond.
    if (shared) {
        shared->GetCoinCountInLevel = m_coin;
        shared->GetDiamondCountInLevel = m_diamond;
    }
    GameManager2::ResetData();
}

void VictoryPanel::WireButtons() {
    WireRelease(*this, btn_Refresh, &VictoryPanel::ClickRefresh);
    WireRelease(*this, btn_Get, &VictoryPanel::ClickGet);
    WireRelease(*this, btn_Double, &VictoryPanel::ClickDouble);
}

void VictoryPanel::RefreshTop() {
    const SaveDataCom& record = SaveDataCom::Instance();
    SetText(TopCoinText, Money(record.TotalGoldCount));
    SetText(TopDiamondText, Money(record.TotalDiamondCount));
}

void VictoryPanel::ShowChapter() {
    const SaveDataCom& record = SaveDataCom::Instance();
    const ChapterItem* chapter = ChapterRowOrLast(record.BossId);
    // With no chapter row the whole block keeps what the scene gave it.
    if (!chapter) return;
    SetSprite(Icon, "UI/Wanted/wantedbg_" + std::to_string(chapter->boss));
    SetText(TotalCollectText, "/" + std::to_string(chapter->star));
    RefreshCollect();
    if (const HeroItem* boss = HeroRowOrFallback(chapter->boss)) SetText(Name, boss->name);
    if (const std::string* box = CheckedAt(BoxList, chapter->box, "VictoryPanel.BoxList")) SetSprite(BoxImage, *box);
    SetText(BoxCount, "X" + std::to_string(chapter->boxcount));
    SetText(RewardCount, Money(chapter->coin));
}

// Runs at the opening and again when the flying stars have landed. A missing chapter row empties
// the bar, but the star total is still written.
void VictoryPanel::RefreshCollect() {
    const SaveDataCom& record = SaveDataCom::Instance();
    SetText(CurrentCollectText, std::to_string(record.GetTotalStarCount));
    const ChapterItem* chapter = ChapterRowOrLast(record.BossId);
    SetFill(CollectFill, chapter ? SafeRatio(record.GetTotalStarCount, chapter->star) : 0.0f);
}

void VictoryPanel::ShowPickups() {
    const SaveDataCom& r = SaveDataCom::Instance();
    ShowPickup(Box1, BoxList, r.GetGoldBoxCountInLevel, r.GetSilverBoxCountInLevel, r.GetIronBoxCountInLevel,
               "VictoryPanel.BoxList");
    ShowPickup(Key1, KeyList, r.GetGoldKeyCountInLevel, r.GetSilverKeyCountInLevel, r.GetIronKeyCountInLevel,
               "VictoryPanel.KeyList");
    const bool nothing = r.GetGoldBoxCountInLevel == 0 && r.GetSilverBoxCountInLevel == 0 &&
                         r.GetIronBoxCountInLevel == 0 && r.GetGoldKeyCountInLevel == 0 &&
                         r.GetSilverKeyCountInLevel == 0 && r.GetIronKeyCountInLevel == 0;
    // With no box or key to show, the lower block moves up by 140. The shift is added to the
    // current position, so a second call would raise it again; OnCreate is the one caller and runs
    // once per screen object.
    if (eng::GameObject* down = Live(DownObj); down && nothing) {
        eng::Vec3 p = down->transform().localPosition();
        p.y += 140;
        down->transform().SetLocalPosition(p);
    }
}

// Scales and fades one star in over the same 0.5 s and calls `then` when the scaling ends. Taking
// the next step as a member pointer lets one method serve all three stars. A missing star calls
// `then` at once, so the chain still goes on to FlyStars.
void VictoryPanel::ShowStar(const eng::Handle<eng::GameObject>& star, void (VictoryPanel::*then)()) {
    eng::GameObject* go = Live(star);
    if (!go) {
        (this->*then)();
        return;
    }
    go->SetActive(true);
    eng::Handle<VictoryPanel> self(this);
    eng::Tweens::Scale(*go, 1.0f, 0.5f).SetEase(eng::Ease::InOutElastic).OnComplete([self, then] {
        if (VictoryPanel* panel = Live(self)) (panel->*then)();
    });
    if (eng::Image* image = go->GetComponent<eng::Image>()) FadeTo(*image, 1, 0.5f);
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::ScoreAppears);
}

void VictoryPanel::AfterStar1() {
    GameManager2* shared = GameManager2::Instance();
    if (shared && shared->GetStarCount == 1)
        FlyStars(1);
    else
        ShowStar(Star2, &VictoryPanel::AfterStar2);
}

// For three stars the chain runs Star1, Star2, Star3 and FlyStars(3); for two it leaves here with
// FlyStars(2), and for one AfterStar1 has already left with FlyStars(1).
void VictoryPanel::AfterStar2() {
    GameManager2* shared = GameManager2::Instance();
    if (shared && shared->GetStarCount == 3)
        ShowStar(Star3, &VictoryPanel::AfterStar3);
    else
        FlyStars(2);
}

void VictoryPanel::AfterStar3() { FlyStars(3); }

void VictoryPanel::FlyStars(int k) {
    eng::GameObject* target = Live(StarTargetPos);
    eng::Handle<VictoryPanel> self(this);
    for (int i = 0; i < k; ++i) {
        const eng::Handle<eng::GameObject>* star = CheckedAt(FlyStarList, i, "VictoryPanel.FlyStarList");
        eng::GameObject* go = star ? Live(*star) : nullptr;
        if (!go || !target) continue;
        go->SetActive(true);
        // Each star that lands runs this whole sequence. All of them carry the same k, so three
        // landings write "+3" three times and do not add up.
        eng::Tweens::MoveToObject(*go, *target, 0.8f).OnComplete([self, k] {
            VictoryPanel* panel = Live(self);
            eng::GameObject* fly = panel ? Live(panel->FlyText) : nullptr;
            if (!fly) return;
            if (eng::Text* text = fly->GetComponent<eng::Text>()) text->text = "+" + std::to_string(k);
            eng::Tweens::LocalMoveY(*fly, 144, 0.3f).OnComplete([self] {
                VictoryPanel* p = Live(self);
                if (!p) return;
                SetShown(p->DownObj, true);
                // Still the total before the claim.
                p->RefreshCollect();
            });
        });
    }
}

void VictoryPanel::OnEnter() {
    PanelBase::OnEnter();
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
    isClickBtn = false;
    video.ClearGuard();
}

void VictoryPanel::Update() { video.Update(); }

void VictoryPanel::ClickGet() {
    SetShown(btn_Refresh, false);
    if (isClickBtn) return;
    isClickBtn = true;
    Claim(false);
}

void VictoryPanel::ClickDouble() {
    // Replay is hidden at the press because isClickBtn stays false until the video's reward is
    // granted, and so would not stop a replay in the meantime.
    SetShown(btn_Refresh, false);
    // isClickBtn is tested first, so a press after a claim does not take the double-tap guard.
    if (isClickBtn || !video.TakeGuard()) return;
    // A collect released between the video's close and its grant has claimed already.
    video.Request(*this, RewardVideoButton::VictoryDouble, [this] { ClickDoubleCallBack(); },
                  [this] { return !isClickBtn; });
}

void VictoryPanel::ClickDoubleCallBack() {
    if (isClickBtn) return;
    isClickBtn = true;
    Claim(true);
}

// Advances the progress and pays the reward in one go. Nothing in here stops a second run from
// paying again, so callers must test and set isClickBtn first.
void VictoryPanel::Claim(bool doubled) {
    SaveDataCom& record = SaveDataCom::Instance();
    GameManager2* shared = GameManager2::Instance();
    const int stars = shared ? shared->GetStarCount : 0;

    record.LevelToShow = SaturatingAdd(record.LevelToShow, 1);
    if (record.CurrentLevel >= ContentIds::FirstBoxLevel) {
        record.BoxLevelInterval = SaturatingAdd(record.BoxLevelInterval, 1);
        // The target alternates between 5 and 10. With BoxLevel 5 and the interval at 4, this
        // claim reaches 5, marks a box level, restarts the interval at 0 and sets the target to
        // 10; the tenth counted claim after that marks the next one and returns the target to 5.
        // Claims in between clear the mark.
        if (record.BoxLevelInterval == record.BoxLevel) {
            record.isBoxLevel = true;
            record.BoxLevelInterval = 0;
            record.BoxLevel = record.BoxLevel == 5 ? 10 : 5;
        } else {
            record.isBoxLevel = false;
        }
    }
    if (record.CurrentLevel <= LastFixedLevel) record.CurrentLevel = SaturatingAdd(record.CurrentLevel, 1);
    // This test sees the level already raised by the line above. Winning level 99 makes it 100 and
    // the stars count; winning level 100 makes it 101 and they do not. Swapping the two lines
    // would add stars for level 100.
    if (record.CurrentLevel <= LastFixedLevel) record.GetTotalStarCount = SaturatingAdd(record.GetTotalStarCount, stars);
    if (!record.LevelTaskCD) record.TaskLevelCount = SaturatingAdd(record.TaskLevelCount, 1);

    const int times = doubled ? 2 : 1;
    // The amount is widened before multiplying, so the doubling cannot overflow an int before
    // SaturatingAdd receives it.
    record.TotalGoldCount = SaturatingAdd(record.TotalGoldCount, static_cast<long long>(m_coin) * times);
    record.TotalDiamondCount = SaturatingAdd(record.TotalDiamondCount, static_cast<long long>(m_diamond) * times);
    RefreshTop();

    const int coins = (shared ? shared->GetCoinCountInLevel : m_coin) * times;
    const int diamonds = (shared ? shared->GetDiamondCountInLevel : m_diamond) * times;
    // Without diamonds the coin event goes out alone and its flag is true; with them both events
    // are sent and both flags are false.
    if (m_diamond != 0) {
        ComEventCenter::Broadcast(ComEventTypeEnum::FlyCoinTween, coins, false);
        ComEventCenter::Broadcast(ComEventTypeEnum::FlyDiamondTween, diamonds, false);
    } else {
        ComEventCenter::Broadcast(ComEventTypeEnum::FlyCoinTween, coins, true);
    }

    const int next = record.CurrentLevel;
    // CurrentLevel has already advanced, so these values follow wins of levels 10, 30 and 50.
    // Returning here skips the delayed continue rule, which would otherwise run while the rate
    // panel is open.
    if (next == 11 || next == 31 || next == 51) {
        PushPanel(ComPanelType::RatePanel);
        return;
    }
    eng::Handle<VictoryPanel> self(this);
    eng::Invoke(*this, "ShowInsertVideo", 2.0, [self] {
        if (VictoryPanel* panel = Live(self)) panel->ShowInsertVideo();
    });
}

void VictoryPanel::ShowInsertVideo() { ContinueRule::Run(ContinueRule::Victory); }

void VictoryPanel::ShowInsertVideoCallBack() {
    if (GameManager2* shared = GameManager2::Instance()) shared->InsertLevel = 0;
    LoadSceneSoon(LevelContract::SceneMain);
}

// Claim is what advances CurrentLevel, and the isClickBtn test keeps replay from running after it,
// so the scene loaded is that of the level just won.
void VictoryPanel::ClickRefresh() {
    if (isClickBtn) return;
    FBLogManager::LogClickRefreshButtonEvent(SaveDataCom::Instance().CurrentLevel);
    RefreshCallBack();
}

void VictoryPanel::RefreshCallBack() {
    // Set before the load, so that a collect or a granted double arriving before the scene changes
    // cannot claim as well.
    isClickBtn = true;
    // Straight through the engine: no level-start event and no wait.
    const std::string scene = SceneOrMain(std::to_string(SaveDataCom::Instance().CurrentLevel));
    eng::Engine::Current().Scenes().LoadScene(scene);
}
