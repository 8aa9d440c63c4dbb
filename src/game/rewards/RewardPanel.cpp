/*
 * Opens the chosen box as the panel is entered and shows what came out. OnEnter hides what an
 * earlier visit showed, lets BoxRoll open the box, logs it and plays a sound by its kind, then
 * fills the row that fits the reward and starts a glow. Close announces the top message that
 * OnEnter hid, asks for the coin and diamond displays to refresh, and pops the panel.
 */
#include "game/rewards/RewardPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/PanelSteps.h"
#include "game/rewards/BoxRoll.h"
#include "game/rewards/RewardEffect.h"

namespace {

// Switches the text's parent, so whatever else sits under it appears and disappears with the
// number.
void ShowParent(const eng::Handle<eng::Text>& text, bool shown) {
    if (eng::GameObject* go = ObjectOf(text))
        if (eng::GameObject* parent = go->parent()) parent->SetActive(shown);
}

} // namespace

void RewardPanel::OnCreate() {
    WireRelease(*this, btn_Close, &RewardPanel::Close);
    WireRelease(*this, btn_Get, &RewardPanel::Close);
}

void RewardPanel::OnEnter() {
    PanelBase::OnEnter();
    // Close sets this flag, so without the reset a panel entered again could not be closed by its
    // buttons.
    isClickBtn = false;
    ComEventCenter::Broadcast(ComEventTypeEnum::HideTopMessage);
    // The rows all go off first, since only the row of the new reward is switched on below.
    for (const auto* text : {&IronCoinText, &GoldDiamondText, &SilverCoinText, &FragmentText}) ShowParent(*text, false);
    SetShown(OrangeEffect, false);
    SetShown(BlueEffect, false);
    const GameManager2* shared = GameManager2::Instance();
    if (!shared) return;
    // The box is opened here, on entering the panel, and not by a button press.
    const BoxReward reward =
        BoxRoll(SaveDataCom::Instance(), RunningSceneName() != LevelContract::SceneMain).Open(shared->OpenBoxType);
    // If no box was opened, there is no log, sound, row or glow.
    if (!reward.opened) return;
    ComAudio* audio = ComAudio::instance();
    switch (reward.kind) {
    case BoxKind::Gold:
        FBLogManager::LogOpenGoldBoxCountEvent(reward.openedCount);
        if (audio) audio->PlaySound(AudioType::GainBox01);
        break;
    case BoxKind::Silver:
        FBLogManager::LogOpenSliverBoxCountEvent(reward.openedCount);
        if (audio) audio->PlaySound(AudioType::GainBox02);
        break;
    case BoxKind::Iron:
        FBLogManager::LogOpenIronBoxCountEvent(reward.openedCount);
        if (audio) audio->PlaySound(AudioType::GainBox03);
        break;
    }
    const std::string amount = std::to_string(reward.amount);
    switch (reward.what) {
    case BoxReward::What::Diamonds:
        SetText(GoldDiamondText, amount);
        ShowParent(GoldDiamondText, true);
        ComEventCenter::Broadcast(ComEventTypeEnum::FlyDiamondTween, reward.amount, true);
        break;
    case BoxReward::What::Coins: {
        // Silver has its own coin text; coins from any other kind of box use IronCoinText.
        const eng::Handle<eng::Text>& text = reward.kind == BoxKind::Silver ? SilverCoinText : IronCoinText;
        SetText(text, amount);
        ShowParent(text, true);
        ComEventCenter::Broadcast(ComEventTypeEnum::FlyCoinTween, reward.amount, true);
        break;
    }
    case BoxReward::What::HeroFragments:
    case BoxReward::What::GunFragments: {
        SetText(FragmentText, amount);
        const bool hero = reward.what == BoxReward::What::HeroFragments;
        const std::string* sprite = CheckedAt(hero ? HeroFragmentList : GunFragmentList, reward.colour,
                                              hero ? "RewardPanel.HeroFragmentList" : "RewardPanel.GunFragmentList");
        // With no sprite for the colour the image keeps its earlier picture, but the amount still
        // shows.
        if (eng::Image* image = Live(FragmentImage); image && sprite) image->sprite = *sprite;
        ShowParent(FragmentText, true);
        break;
    }
    case BoxReward::What::Nothing: break;
    }
    // Gold and silver share the orange glow, which plays even when the opened box gave nothing.
    PlayRewardEffect(reward.kind == BoxKind::Iron ? BlueEffect : OrangeEffect);
}

void RewardPanel::Close() {
    // Both buttons lead here, and a second press would otherwise broadcast and pop again.
    if (isClickBtn) return;
    isClickBtn = true;
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
    PopTopPanel();
}
