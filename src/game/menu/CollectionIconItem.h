#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/rewards/RewardTypes.h"

namespace eng {
class GameObject;
class Image;
class Text;
}
class CollectionRules;

// One entry of the gun list or the hero list: the item's picture, rarity, name, level and fragment
// count, and its own actions: select it, upgrade it or merge it from fragments, or open its detail
// panel. The recycling grid binds a cell to an item with Init and may bind it to another later.
// The cells of a kind keep each other in step through the select and text events. GunIconItem and
// HeroIconItem are the two kinds; everything here is said for both, the kind choosing the table,
// the record's members, the events and the detail panel.
class CollectionIconItem : public eng::Component {
public:
    eng::Handle<eng::Image> Icon;
    eng::Handle<eng::Image> Bg;
    eng::Handle<eng::Image> FragmentIcon;
    eng::Handle<eng::Text> CurrentFragmentText;
    eng::Handle<eng::Text> TotalFragmentText;
    eng::Handle<eng::Image> LevelImage;
    eng::Handle<eng::Text> LevelText;
    eng::Handle<eng::Text> Name;
    eng::Handle<eng::GameObject> btn_Select;
    eng::Handle<eng::GameObject> Selected;
    eng::Handle<eng::GameObject> btn_UpGrade;
    // Sprites by rarity 1..5.
    std::vector<std::string> BgList;
    std::vector<std::string> LevelList;
    std::vector<std::string> FragmentList;
    // Hidden once the item wears its second skin, and on the rocket.
    eng::Handle<eng::GameObject> Di;
    eng::Handle<eng::GameObject> btn_MaskObj;
    eng::Handle<eng::Text> NotUnlockText;
    eng::Handle<eng::GameObject> btn_Merge;
    bool isUnLock = false;
    // The five rarity colours of the fragment count.
    std::vector<eng::Color> textColorList;

    // Binds the cell to item `id` and shows it whole.
    void Init(int id);
    void ClickSelect();
    void ClickUpGrade();
    void ClickMerge();
    // The cover over an item not owned: where fragments come from.
    void ClickMask();
    // The picture: the item's detail panel.
    void ClickMessage();
    // Listeners of the kind's select-button and text events: (id, sent by a list cell).
    void RefreshSelectBtn(int id, bool isself);
    void RefreshSelectText(int id, bool isself);

    // The item the cell is bound to.
    virtual int ItemId() const = 0;
    CapsuleKind Kind() const { return m_kind; }

protected:
    explicit CollectionIconItem(CapsuleKind kind) : m_kind(kind) {}
    virtual void SetItemId(int id) = 0;
    // Places the picture after every change of it; heroes leave it where the template has it.
    virtual void PlacePicture(int) {}

private:
    void Awake() override;
    void OnDestroy() override;

    CollectionRules Rules() const;
    // The picture of the stored skin (or `skin`), placed as the kind places it.
    void ShowPicture(int skin);
    void ShowButtons();
    void ShowFragments();
    void ListenToEvents(bool on);
    void Broadcast(bool select, bool isself) const;
    // The list's choice (SelectGunId or SelectHeroId) becomes this cell's item.
    void SelectItem() const;
    void SetSprite(const eng::Handle<eng::Image>& image, const std::vector<std::string>& list, int rarity,
                   const char* listName) const;

    CapsuleKind m_kind;
    bool m_listening = false;
};
