/*
 * Shows one capsule result per entry. Init has CapsuleResultRules settle the result, then dresses
 * the panel for fragments or for a whole item, whose model is built on a preview stage found in
 * the scene. Close clears that stage and then follows the ten-draw flag: it either broadcasts
 * RefreshCapsule, or resumes the music and sends won fragments flying. The two fragment flags
 * carry the outcome from Init to Close.
 */
#include "game/rewards/CapsuleRewardPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/CreatRewardShow.h"
#include "game/foundation/DataTable.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/rewards/BindPress.h"
#include "game/rewards/CapsuleResultRules.h"
#include "game/rewards/RewardEffect.h"

namespace {

using What = CapsuleResultView::What;

constexpr float BackSeconds = 0.1f;

// Up to three guns share a placement. Slots left out of the initialiser become 0, so {2, 12} is
// stored as 2, 12, 0.
struct GunPlacement {
    int ids[3];
    float x, y, scale;
};
// Where each gun's picture sits on the panel, so every gun fills the preview frame alike.
constexpr GunPlacement GunPlacements[] = {
    {{1}, 66, -55, 2},   {{2, 12}, 105, -149, 2.5f}, {{3}, 66, -116, 2.4f},
    {{4}, -69, -116, 2}, {{5}, -69, -185, 2},        {{6}, 173, -120, 2.3f},
    {{7}, -12, -120, 2}, {{8}, 67, -120, 2},         {{9, 10, 11}, 170, -20, 2},
};

// Switches the picture's parent object, so everything under that parent appears or disappears
// together.
void ShowParent(const eng::Handle<eng::Image>& image, bool shown) {
    if (eng::GameObject* go = ObjectOf(image))
        if (eng::GameObject* parent = go->parent()) parent->SetActive(shown);
}

// The position is set on each use because the orange effect serves both layouts: x 0 for
// fragments, x 284 beside a whole item.
void PlaceEffect(const eng::Handle<eng::GameObject>& effect, eng::Vec3 at) {
    if (eng::GameObject* go = Live(effect)) go->transform().SetLocalPosition(at);
    PlayRewardEffect(effect);
}

} // namespace

void CapsuleRewardPanel::OnCreate() {
    BindGrowAndRelease(*this, {&btn_Close, &btn_Get}, &CapsuleRewardPanel::Close, "CapsuleRewardPanel",
                       "a close button (btn_Close, btn_Get)");
    ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, this, &CapsuleRewardPanel::FreshCoins);
    ComEventCenter::AddListener(ComEventTypeEnum::FreshDiamond, this, &CapsuleRewardPanel::FreshDiamond);
    // Lets OnDestroy skip the removal when OnCreate never registered the listeners.
    m_listening = true;
    // The listeners only hear later changes, so both totals are filled in once by hand.
    FreshCoins();
    FreshDiamond();
    // Looked up early so the stage is already cached for the first whole item, and a missing one
    // is logged at creation.
    RewardShowObj();
}

void CapsuleRewardPanel::OnDestroy() {
    if (!m_listening) return;
    ComEventCenter::RemoveListener(ComEventTypeEnum::FreshCoins, this, &CapsuleRewardPanel::FreshCoins);
    ComEventCenter::RemoveListener(ComEventTypeEnum::FreshDiamond, this, &CapsuleRewardPanel::FreshDiamond);
}

// Returns the cached stage while it is live and otherwise searches the scene by name. A failed
// search caches null, so the next call searches and logs again; callers must accept null.
CreatRewardShow* CapsuleRewardPanel::RewardShowObj() {
    if (CreatRewardShow* stage = Live(m_stage)) return stage;
    eng::GameObject* go = eng::Find(StageName);
    CreatRewardShow* stage = go ? go->GetComponent<CreatRewardShow>() : nullptr;
    if (!stage)
        LogMissingInScene("CapsuleRewardPanel", RunningSceneName(), "preview stage \"CapsuleRewardShow\"",
                          "a whole item shows without its model");
    m_stage = stage;
    return stage;
}

void CapsuleRewardPanel::FreshCoins() {
    SetText(TopCoinText, GameManager2::GetString(static_cast<float>(SaveDataCom::Instance().TotalGoldCount)));
}

void CapsuleRewardPanel::FreshDiamond() {
    SetText(TopDiamondText,
            GameManager2::GetString(static_cast<float>(SaveDataCom::Instance().TotalDiamondCount)));
}

void CapsuleRewardPanel::OnEnter() {
    PanelBase::OnEnter();
    // Re-arms Close, which ignores presses once this is set; without the reset a panel entered
    // again could not be closed.
    isClickBtn = false;
    ComEventCenter::Broadcast(ComEventTypeEnum::HideTopMessage);
    Init();
}

void CapsuleRewardPanel::OnExit() {
    PanelBase::OnExit();
    // Init shows these two again only for a whole item.
    SetShown(LevelImage, false);
    SetShown(NameText, false);
}

void CapsuleRewardPanel::Init() {
    GameManager2* shared = GameManager2::Instance();
    if (!shared) {
        LogMissingInScene("CapsuleRewardPanel", RunningSceneName(), "shared game state (GameManager2)",
                          "the panel shows no result");
        return;
    }
    if (const std::string* egg = CheckedAt(EggList, shared->CapsuleRewardRaity, "CapsuleRewardPanel.EggList"))
        if (eng::Image* image = Live(Egg)) image->sprite = *egg;
    // Fragments play only the orange effect, so a blue one left from an earlier whole item has to
    // be hidden first.
    SetShown(BlueEffect, false);
    SetShown(OrangeEffect, false);
    const CapsuleResultView view = CapsuleResultRules(SaveDataCom::Instance(), *shared).Opened();
    if (view.Fragments()) {
        const bool hero = view.what == What::HeroFragments;
        // The logged value counts from 1: a stored rarity of 0 is reported as 1.
        if (hero)
            FBLogManager::LogGetHeroFragmentEvent(shared->CapsuleRewardRaity + 1);
        else
            FBLogManager::LogGetGunFragmentEvent(shared->CapsuleRewardRaity + 1);
        // Close reads these flags to choose which fragments fly; a whole item sets both to false,
        // so nothing flies.
        isHeroFragmentPanel = hero;
        isGunFragmentPanel = !hero;
        SetShown(TipText, false);
        SetShown(HeroOrGunRawImage, false);
        SetShown(LevelImage, false);
        SetShown(NameText, false);
        PlaceEffect(OrangeEffect, {0, 280, 648});
        ShowParent(FragmentIcon, true);
        const std::string* icon = CheckedAt(hero ? HeroFragmentSpriteList : GunFragmentSpriteList, view.id,
                                            hero ? "CapsuleRewardPanel.HeroFragmentSpriteList"
                                                 : "CapsuleRewardPanel.GunFragmentSpriteList");
        if (eng::Image* image = Live(FragmentIcon); image && icon) image->sprite = *icon;
        SetText(CountText, std::to_string(view.count));
        return;
    }
    const bool hero = view.what == What::NewHero || view.what == What::OwnedHero;
    isHeroFragmentPanel = false;
    isGunFragmentPanel = false;
    SetShown(HeroOrGunRawImage, true);
    ShowParent(FragmentIcon, false);
    PlaceEffect(OrangeEffect, {284, 280, 648});
    PlaceEffect(BlueEffect, {-202, -129, 648});
    // At most one of the two rows is set, and the lines below test the hero row first. With
    // neither, the rarity is 0 and the name empty.
    const HeroItem* heroRow = hero ? HeroRowOrFallback(view.id) : nullptr;
    const GunItem* gunRow = hero ? nullptr : GunRowOrFallback(view.id);
    const int raity = heroRow ? heroRow->raity : gunRow ? gunRow->Raity : 0;
    // The row's rarity counts from 1 and the badge list from 0, so rarity 3 takes entry 2. Without
    // a row the index is -1, and the sprite changes only if CheckedAt returns an entry.
    if (const std::string* badge = CheckedAt(LevelList, raity - 1, "CapsuleRewardPanel.LevelList"))
        if (eng::Image* image = Live(LevelImage)) image->sprite = *badge;
    SetShown(LevelImage, true);
    SetShown(NameText, true);
    SetShown(TipText, true);
    const std::string name = heroRow ? heroRow->name : gunRow ? gunRow->Name : std::string();
    SetText(NameText, name);
    if (view.Owned()) {
        SetText(TipText, std::string(hero ? "You already owned this Hero, Converted into "
                                          : "You already owned this Gun, Converted into ") +
                             std::to_string(view.coins) + " COINs");
        // Opened() has already added the coins, so the listeners, this panel's own FreshCoins
        // among them, read the new total.
        ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    } else if (hero) {
        SetText(TipText, heroRow ? heroRow->describe : std::string());
    } else {
        FBLogManager::LogCapsuleGetNewHeroEvent(view.id);
        SetText(TipText, name);
    }
    // Without a stage only the model is left out; the texts, badge and effects are already set.
    if (CreatRewardShow* stage = RewardShowObj()) {
        if (hero)
            stage->CreatHero(view.id);
        else
            stage->CreatGun(view.id);
    }
    ComEventCenter::Broadcast(hero ? ComEventTypeEnum::HideActiveHero : ComEventTypeEnum::HideActiveGun,
                              view.id);
    PlaceRawImage(hero, view.id);
}

// Heroes share one fixed placement, while guns use the first table entry that lists their id: gun
// 12 matches {2, 12} and sits at (105, -149) with scale 2.5. A gun in no entry keeps the placement
// the picture already had.
void CapsuleRewardPanel::PlaceRawImage(bool hero, int id) {
    eng::GameObject* go = ObjectOf(HeroOrGunRawImage);
    if (!go) return;
    if (hero) {
        go->transform().SetLocalPosition({0, -13, 0});
        go->transform().SetLocalScale({1, 1, 1});
        return;
    }
    for (const GunPlacement& p : GunPlacements) {
        for (int gun : p.ids) {
            // A 0 in the table is an empty slot, so it must not match an id of 0.
            if (gun != id || gun == 0) continue;
            go->transform().SetLocalPosition({p.x, p.y, 0});
            go->transform().SetLocalScale({p.scale, p.scale, 1});
            return;
        }
    }
}

void CapsuleRewardPanel::Close(eng::GameObject& obj) {
    // Runs before the repeat check, so the pressed button returns to normal size even when the
    // press is otherwise ignored.
    eng::Tweens::Scale(obj, 1.0f, BackSeconds);
    if (isClickBtn) return;
    isClickBtn = true;
    // Uses the cached handle rather than RewardShowObj(), which would search the scene and log a
    // missing stage just to clear it.
    if (CreatRewardShow* stage = Live(m_stage)) stage->DesObj();
    ComEventCenter::Broadcast(ComEventTypeEnum::RefreshFrament);
    GameManager2* shared = GameManager2::Instance();
    // Between the results of a ten-draw the music is not resumed, no fragments fly and the top
    // message is not called back. The fragment flags may stay set here, since the next Init
    // overwrites them.
    if (shared && shared->isTenTimes) {
        ComEventCenter::Broadcast(ComEventTypeEnum::RefreshCapsule);
    } else {
        if (ComAudio* audio = ComAudio::instance()) audio->ResumeBGM();
        // This is the amount of the single result just shown, passed on so the listener knows how
        // many fragments to fly.
        const int count = shared ? shared->CapsuleRewardCount : 0;
        if (isHeroFragmentPanel) {
            isHeroFragmentPanel = false;
            ComEventCenter::Broadcast(ComEventTypeEnum::FlyHeroFragment, count);
        } else if (isGunFragmentPanel) {
            isGunFragmentPanel = false;
            ComEventCenter::Broadcast(ComEventTypeEnum::FlyGunFragment, count);
        }
        ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
    }
    PopTopPanel();
}
