/*
 * Runs the treasure box screen: each button asks the box rules for an opening, and the answer is
 * either a refusal shown as a toast or a box already taken from the save. After a success the
 * shared last step hides the box's dot, pushes the reward panel and rewrites the counts. The free
 * opening goes through a video first and checks for an iron box before the video, at the grant and
 * once more in the opening itself.
 */
#include "game/rewards/BoxPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/PanelSteps.h"
#include "game/rewards/BoxRules.h"

namespace {

// The rules are built anew for each action and hold only references to the save and the shared
// state plus the level flag. An empty result means the shared state is absent, and the callers
// then open nothing.
std::optional<BoxRules> Rules(bool inLevel) {
    GameManager2* shared = GameManager2::Instance();
    if (!shared) {
        LogMissingInScene("BoxPanel", RunningSceneName(), "shared game state (GameManager2)", "no box opens");
        return std::nullopt;
    }
    return BoxRules(SaveDataCom::Instance(), *shared, inLevel);
}

void Toast(Refusal refusal) {
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, std::string(RefusalToast(refusal)));
}

} // namespace

bool BoxPanel::InLevel() { return RunningSceneName() != LevelContract::SceneMain; }

void BoxPanel::OnCreate() {
    WireRelease(*this, btn_Close, &BoxPanel::Close);
    WireRelease(*this, btn_GoldKeyOpen, &BoxPanel::ClickGoldKeyOpen);
    WireRelease(*this, btn_SilverKeyOpen, &BoxPanel::ClickSilverKeyOpen);
    WireRelease(*this, btn_IronKeyOpen, &BoxPanel::ClickIronKeyOpen);
    WireRelease(*this, btn_DiamondOpen, &BoxPanel::ClickDiamondOpen);
    WireRelease(*this, btn_CoinOpenSilver, &BoxPanel::ClickCoinOpenSilver);
    WireRelease(*this, btn_CoinOpenIron, &BoxPanel::ClickCoinOpenIron);
    WireRelease(*this, btn_Free, &BoxPanel::ClickFree);
}

void BoxPanel::OnEnter() {
    PanelBase::OnEnter();
    if (std::optional<BoxRules> rules = Rules(InLevel())) {
        // Reading the badges also clears them in the save, so the dots set here show for this
        // visit and are gone on the next unless something new arrives.
        const BoxBadges badges = rules->TakeBadges();
        SetShown(GoldBoxRedPoint, badges.goldBox);
        SetShown(GoldKeyRedPoint, badges.goldKey);
        SetShown(SilverBoxRedPoint, badges.silverBox);
        SetShown(SilverKeyRedPoint, badges.silverKey);
        SetShown(IronBoxRedPoint, badges.ironBox);
        SetShown(IronKeyRedPoint, badges.ironKey);
    }
    ShowText();
    // Sent only in a level; `Close` sends the matching hide under the same condition, so the two
    // must change together.
    if (InLevel()) ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
}

void BoxPanel::Update() { m_video.Update(); }

void BoxPanel::ShowText() {
    const SaveDataCom& r = SaveDataCom::Instance();
    auto box = [](int n) { return "[X" + std::to_string(n) + "]"; };
    auto key = [](int n) { return "X" + std::to_string(n); };
    SetText(GoldCount, box(r.GoldBoxCount));
    SetText(SilverCount, box(r.SilverBoxCount));
    SetText(IronCount, box(r.IronBoxCount));
    SetText(GoldKeyCount, key(r.GoldBoxKey));
    SetText(SilverKeyCount, key(r.SilverBoxKey));
    SetText(IronKeyCount, key(r.IronBoxKey));
}

// The last step of every successful opening. The rules have already lowered the box count and set
// the kind to roll, so the reward panel can be pushed at once and the counts read here are the new
// ones.
void BoxPanel::Opened(BoxKind kind) {
    const eng::Handle<eng::GameObject>* boxPoint =
        kind == BoxKind::Gold ? &GoldBoxRedPoint : kind == BoxKind::Silver ? &SilverBoxRedPoint : &IronBoxRedPoint;
    SetShown(*boxPoint, false);
    PushPanel(ComPanelType::RewardPanel);
    ShowText();
}

void BoxPanel::KeyOpen(BoxKind kind) {
    std::optional<BoxRules> rules = Rules(InLevel());
    if (!rules) return;
    if (const Refusal refused = rules->OpenWithKey(kind); refused != Refusal::None) {
        Toast(refused);
        return;
    }
    // Only a key opening hides the key's dot; the box's dot is hidden for all openings in
    // `Opened`.
    SetShown(kind == BoxKind::Gold ? GoldKeyRedPoint : kind == BoxKind::Silver ? SilverKeyRedPoint : IronKeyRedPoint,
             false);
    Opened(kind);
}

void BoxPanel::CurrencyOpen(BoxKind kind) {
    std::optional<BoxRules> rules = Rules(InLevel());
    if (!rules) return;
    if (const Refusal refused = rules->OpenWithCurrency(kind); refused != Refusal::None) {
        Toast(refused);
        return;
    }
    // Sent only once the price has been paid. Key and video openings spend no currency and do not
    // send it.
    ComEventCenter::Broadcast(ComEventTypeEnum::ReduceCurrency);
    Opened(kind);
}

void BoxPanel::ClickGoldKeyOpen() { KeyOpen(BoxKind::Gold); }
void BoxPanel::ClickSilverKeyOpen() { KeyOpen(BoxKind::Silver); }
void BoxPanel::ClickIronKeyOpen() { KeyOpen(BoxKind::Iron); }
void BoxPanel::ClickDiamondOpen() { CurrencyOpen(BoxKind::Gold); }
void BoxPanel::ClickCoinOpenSilver() { CurrencyOpen(BoxKind::Silver); }
void BoxPanel::ClickCoinOpenIron() { CurrencyOpen(BoxKind::Iron); }

void BoxPanel::ClickFree() {
    // The guard comes before the box check, so a press it turns away shows no toast.
    if (!m_video.TakeGuard()) return;
    std::optional<BoxRules> rules = Rules(InLevel());
    if (!rules) return;
    // Checked before the video is requested, so the player does not watch one with no iron box to
    // open.
    if (const Refusal refused = rules->CanOpenByVideo(); refused != Refusal::None) {
        Toast(refused);
        return;
    }
    const eng::Handle<BoxPanel> self(this);
    // A key opening may take the last iron box while the video plays: then the grant counts no
    // video, says "No Box!" and opens nothing.
    m_video.Request(
        *this, RewardVideoButton::FreeIronBox,
        [self] {
            if (BoxPanel* panel = Live(self)) panel->FreeCallBack();
        },
        [] {
            const std::optional<BoxRules> rules = Rules(InLevel());
            // Without the shared state the grant is refused as if no box were left, since nothing
            // could be opened.
            const Refusal refused = rules ? rules->CanOpenByVideo() : Refusal::NoBox;
            if (refused != Refusal::None) Toast(refused);
            return refused == Refusal::None;
        });
}

void BoxPanel::FreeCallBack() {
    std::optional<BoxRules> rules = Rules(InLevel());
    if (!rules) return;
    // This call counts the boxes again before taking one, so the iron count cannot drop below zero
    // here.
    if (const Refusal refused = rules->OpenByVideo(); refused != Refusal::None) {
        Toast(refused);
        return;
    }
    Opened(BoxKind::Iron);
}

void BoxPanel::Close() {
    if (InLevel()) ComEventCenter::Broadcast(ComEventTypeEnum::HideTopMessage);
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::MenuBtn);
    PopTopPanel();
}
