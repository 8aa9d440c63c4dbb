#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/CreatHeroMessageShow.h"
#include "game/foundation/PanelBase.h"
#include "game/menu/ItemDetailRules.h"

namespace eng {
class GameObject;
class Image;
class Text;
}
class GameManager2;

// What the gun and the hero detail panels share: one item shown large on the preview stage, its
// name and description, fragments, level and the choice of its two skins once past level 2; the
// upgrade, the choice of the item with its skin, and, opened from a three-day offer, its purchase.
// The twins differ in their tables, their hand-over flags, their preview and their events; the gun
// panel adds its stat bars and picture placement, the hero panel the conversion of an offered hero
// already owned. References are set in the template.
class ItemMessagePanel : public PanelBase {
public:

    eng::Handle<eng::Text> Name;
    eng::Handle<eng::Text> Des;
    eng::Handle<eng::Image> FragmentIcon;
    // The pool, a slash and the cost.
    eng::Handle<eng::Text> CurrentFragmentText;
    eng::Handle<eng::Text> LevelText;
    eng::Handle<eng::Image> LevelImage;
    // The fragment icons and level badges by rarity 1..5.
    std::vector<std::string> FragmentList;
    std::vector<std::string> LevelList;
    eng::Handle<eng::GameObject> MessageObj;
    eng::Handle<eng::GameObject> MessageBtn;
    eng::Handle<eng::GameObject> LeftBtn;
    eng::Handle<eng::GameObject> RightBtn;
    // Skin indicators; the first child of each is its light.
    eng::Handle<eng::GameObject> LeftPoint;
    eng::Handle<eng::GameObject> RightPoint;
    eng::Handle<eng::GameObject> SelectBtn;
    eng::Handle<eng::GameObject> UpGradeBtn;
    eng::Handle<eng::GameObject> CloseBtn;
    // Buy buttons: coins, then diamonds.
    std::vector<eng::Handle<eng::GameObject>> BuyBtnList;
    eng::Handle<eng::Text> CoinBuyText;
    eng::Handle<eng::Text> DiamondBuyText;

    // The first skin is the chosen one.
    bool isLeft = true;
    // The item shown.
    int id = 0;

    void OnEnter() override;

    void ClickLeft();
    void ClickRight();
    void ClickSelect();
    void ClickUpGrade();
    void ClickMessageBtn();
    void Close();
    void ClickCoinBtn();
    void ClickDiamondBtn();

protected:
    explicit ItemMessagePanel(CapsuleKind kind) : m_kind(kind) {}

    // The stage the panel shows its item on ("HeroMessageShow" when the template names none).
    CreatHeroMessageShow* Stage();
    ItemDetailRules Rules() const;
    CapsuleKind Kind() const { return m_kind; }

    // The twins' differences.
    virtual eng::Handle<CreatHeroMessageShow>& StageField() = 0;
    // The hand-overs of the shared state: selectGunIdToMessage / selectHeroIdToMessage,
    // selectActiveGun / selectActiveHero, buyActiveGun / buyActiveHero.
    virtual int& ShownIdHandOver(GameManager2& shared) = 0;
    virtual bool& OfferHandOver(GameManager2& shared) = 0;
    virtual bool& PurchaseHandOver(GameManager2& shared) = 0;
    virtual void ShowModel() = 0;           // the preview and its placement
    virtual void ShowSkin(int skin) = 0;
    // Between the preview and the name: the hero's conversion; the gun has none.
    virtual void BeforeName() {}
    // After the name and fragments: the gun's rocket rule and stat bars.
    virtual void AfterButtons() {}
    // The purchase's way back to the list, from Select or Close.
    virtual void BackToListAfterPurchase(GameManager2& shared) = 0;
    // The close outside a purchase makes the button sound (the gun panel only).
    virtual bool CloseSounds() const = 0;

    void SendSelectText();
    void SendSelectBtn();
    void RefreshFragments(const ItemDetailRules& rules);
    void ShowUpgradeOrSelect(const ItemDetailRules& rules);
    // The purchase's common steps before the list comes back: the preview goes, the top bar
    // comes back and the panel closes.
    void LeaveAfterPurchase();
    // The shared state the items are handed over through; null (said once) in a run without it.
    GameManager2* Shared() const;

private:
    void OnCreate() override;
    void Buy(Currency currency, std::size_t button);
    void ShowSkinChoice(int level, bool initial);

    CapsuleKind m_kind;
};
