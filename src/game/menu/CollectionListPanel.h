#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/rewards/RewardTypes.h"
#include "game/rewards/SecondsCountdown.h"

namespace eng {
class GameObject;
class Text;
}
class RecyclingScrollRectItem;

// A collection screen of the main menu: every collectable item of its kind as a cell in a
// recycling grid (owned first, then the ones the fragments already merge, then the rest) with the
// count of owned items, and the two offers of the period (one for coins, one for diamonds) with
// their countdown. Closing it hands the item chosen in it to the menu's hero. The list is rebuilt
// only on an opening with the kind's refresh flag set; between builds the cells keep themselves
// current. GunPanel and TovikPanel are the two kinds.
class CollectionListPanel : public PanelBase {
public:
    eng::Handle<RecyclingScrollRectItem> recyclingScrollRectItem;
    int count = 0;
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::Text> CountText;
    // The offer countdown: its text, and the seconds it started from and stands at.
    eng::Handle<eng::Text> ActiveTimeText;
    int initSeconds = 0;
    int nowSeconds = 0;
    // The two offer slots and the offer-cell template; the stored offers are placed once.
    eng::Handle<eng::GameObject> CoinSellPos;
    eng::Handle<eng::GameObject> DiamondSellPos;
    eng::Handle<eng::GameObject> ActiveItem;
    bool isCreat = false;

    void OnEnter() override;
    // Hands the chosen item to the menu's hero and closes.
    void Close();
    // Draws both offers anew and places their cells.
    void RefreshActive();
    // The ids of the grid's positions, as last built.
    const std::vector<int>& Order() const { return m_order; }
    // The offer cells now in the slots (coins, diamonds), or null.
    eng::GameObject* OfferCell(bool coins) const;
    CapsuleKind Kind() const { return m_kind; }

protected:
    explicit CollectionListPanel(CapsuleKind kind) : m_kind(kind) {}
    // The ids whose pools suffice for a merge: canMergeGunList or canMergeHeroList.
    virtual std::vector<int>& CanMergeList() = 0;
    void OnCreate() override;

private:
    void Update() override;

    void BuildList();
    void PlaceStoredOffers();
    void PlaceOffer(bool coins, int id);
    // The countdown of this panel object, started at its first flagged build.
    void ChangeTime();
    // RefreshGun or RefreshTovik of the shared state; null without one.
    bool* RefreshFlag() const;

    CapsuleKind m_kind;
    std::vector<int> m_order;
    std::array<eng::Handle<eng::GameObject>, 2> m_offerCells;
    SecondsCountdown m_countdown;
    bool m_countdownStarted = false;
};
