#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/rewards/RewardTypes.h"

namespace eng {
class GameObject;
class Image;
class Text;
}

// One offer of the period in a collection list: the item's name, first-skin picture and rarity,
// its price in coins or diamonds, a buy button, and the picture opening the item's detail panel in
// offer mode. Cells are clones of the list's offer-cell template, one per slot; a cell hides when
// its item is obtained. ActiveGunIconItem and ActiveHeroIconItem are the two kinds.
class OfferIconItem : public eng::Component {
public:
    eng::Handle<eng::Text> Name;
    eng::Handle<eng::Image> Icon;
    eng::Handle<eng::Image> Bg;
    eng::Handle<eng::Image> LevelImage;
    eng::Handle<eng::Text> PriceText;
    eng::Handle<eng::GameObject> Coin;
    eng::Handle<eng::GameObject> Diamond;
    eng::Handle<eng::GameObject> btn_Buy;
    eng::Handle<eng::GameObject> btn_Icon;
    // The background and the badge by rarity 1..5.
    std::vector<std::string> BgList;
    std::vector<std::string> LevelList;
    // The offer row the cell sells by.
    int acindex = -1;

    void Init(int id);
    void ClickBuy();
    void ClickMessage();
    // Listener of HideActiveGun or HideActiveHero: item `i` was obtained elsewhere.
    void HideActive(int i);

    virtual int ItemId() const = 0;
    CapsuleKind Kind() const { return m_kind; }

protected:
    explicit OfferIconItem(CapsuleKind kind) : m_kind(kind) {}
    virtual void SetItemId(int id) = 0;
    // Gun pictures are drawn at the size of their list cells.
    virtual void ScalePicture(int) {}

private:
    void Awake() override;
    void OnDestroy() override;

    void ListenToEvents(bool on);
    void DelayShowMessagePanel();

    CapsuleKind m_kind;
    bool m_listening = false;
};
