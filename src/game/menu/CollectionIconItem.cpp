/*
 * Binds a list cell to a gun or hero, draws it from the saved record and carries out its buttons.
 * Each refresh asks a newly made CollectionRules, so the cell shows what the record holds now. A
 * successful upgrade or merge is broadcast after the record has changed, and the listening cells
 * of the kind then redraw their counts and buttons; a selection updates the select buttons and
 * marks in the same way. Listening starts in Awake and ends in OnDestroy, with the kind choosing
 * the events.
 */
#include "game/menu/CollectionIconItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/menu/CollectionRules.h"

namespace {

// Brings a channel of 0 to 255 into the range 0 to 1: 209 becomes about 0.82.
constexpr float Byte = 1.0f / 255.0f;
// Green, blue, purple, gold and red.
const std::vector<eng::Color> RarityColours{
    {0, 209 * Byte, 0, 1}, {0, 169 * Byte, 1, 1}, {198 * Byte, 0, 1, 1}, {1, 185 * Byte, 0, 1}, {198 * Byte, 0, 20 * Byte, 1}};

const char* const WhereFragmentsComeFrom = "Insufficient Fragment,\nGo<color=#FFFE09> Capsule</color> Machine for merge";

std::string Money(int amount) { return GameManager2::GetString(static_cast<float>(amount)); }

} // namespace

CollectionRules CollectionIconItem::Rules() const { return CollectionRules(SaveDataCom::Instance(), m_kind); }

// Writes the shared state only, not the record, so CurrentId() is not changed by this call.
void CollectionIconItem::SelectItem() const {
    GameManager2* shared = GameManager2::Instance();
    if (!shared) return;
    (m_kind == CapsuleKind::Gun ? shared->SelectGunId : shared->SelectHeroId) = ItemId();
}

// --- Creation ---

void CollectionIconItem::Awake() {
    // The bindings hold a handle instead of the bare pointer, so a press that comes after the cell
    // is destroyed finds no live cell and does nothing.
    const eng::Handle<CollectionIconItem> self(this);
    auto onPress = [&](const eng::Handle<eng::GameObject>& button, void (CollectionIconItem::*action)()) {
        if (eng::GameObject* go = Live(button))
            UIEventListener::BindPress(*go, [self, action](eng::GameObject&) {
                if (CollectionIconItem* cell = Live(self)) (cell->*action)();
            });
    };
    onPress(btn_Select, &CollectionIconItem::ClickSelect);
    onPress(btn_UpGrade, &CollectionIconItem::ClickUpGrade);
    onPress(btn_Merge, &CollectionIconItem::ClickMerge);
    // Templates carry no click bindings, so the cover and the picture get theirs here.
    auto onClick = [&](eng::GameObject* go, void (CollectionIconItem::*action)()) {
        if (!go) return;
        UIEventListener::Get(*go).OnClick.AddListener([self, action](eng::GameObject&) {
            if (CollectionIconItem* cell = Live(self)) (cell->*action)();
        });
    };
    onClick(Live(btn_MaskObj), &CollectionIconItem::ClickMask);
    onClick(ObjectOf(Icon), &CollectionIconItem::ClickMessage);
    ListenToEvents(true);
}

// The listeners were registered with the bare this pointer, so they have to come off before the
// cell is gone.
void CollectionIconItem::OnDestroy() { ListenToEvents(false); }

void CollectionIconItem::ListenToEvents(bool on) {
    // Asking for the state already held changes nothing, so each listener is added once, and a
    // cell that never began listening has nothing to remove.
    if (on == m_listening) return;
    using E = ComEventTypeEnum;
    const E select = m_kind == CapsuleKind::Gun ? E::RefreshGunSelectBtn : E::RefreshHeroSelectBtn;
    const E text = m_kind == CapsuleKind::Gun ? E::RefreshGunSelectText : E::RefreshHeroSelectText;
    if (on) {
        ComEventCenter::AddListener(select, this, &CollectionIconItem::RefreshSelectBtn);
        ComEventCenter::AddListener(text, this, &CollectionIconItem::RefreshSelectText);
    } else {
        ComEventCenter::RemoveListener(select, this, &CollectionIconItem::RefreshSelectBtn);
        ComEventCenter::RemoveListener(text, this, &CollectionIconItem::RefreshSelectText);
    }
    m_listening = on;
}

void CollectionIconItem::Broadcast(bool select, bool isself) const {
    using E = ComEventTypeEnum;
    // A true isself spares the listeners what the sending cell does itself: RefreshSelectText then
    // leaves the level alone, and RefreshSelectBtn does not redraw the picture.
    const bool gun = m_kind == CapsuleKind::Gun;
    const E e = select ? (gun ? E::RefreshGunSelectBtn : E::RefreshHeroSelectBtn)
                       : (gun ? E::RefreshGunSelectText : E::RefreshHeroSelectText);
    ComEventCenter::Broadcast(e, ItemId(), isself);
}

// --- What the cell shows ---

void CollectionIconItem::SetSprite(const eng::Handle<eng::Image>& image, const std::vector<std::string>& list,
                                   int rarity, const char* listName) const {
    eng::Image* shown = Live(image);
    if (!shown) return;
    const std::string site = std::string(m_kind == CapsuleKind::Gun ? "GunIconItem." : "HeroIconItem.") + listName;
    // Rarity counts from 1 and the list from 0, so rarity 5 takes entry 4, and the rarity 0 of an
    // unknown id asks for entry -1. When CheckedAt returns null, the image keeps the sprite it
    // had.
    if (const std::string* sprite = CheckedAt(list, rarity - 1, site)) shown->sprite = *sprite;
}

void CollectionIconItem::ShowPicture(int skin) {
    if (eng::Image* icon = Live(Icon)) icon->sprite = Rules().Picture(ItemId(), skin);
    PlacePicture(ItemId());
}

void CollectionIconItem::ShowFragments() {
    const CollectionRules rules = Rules();
    const int id = ItemId();
    SetText(CurrentFragmentText, Money(rules.Pool(id)));
    SetText(TotalFragmentText, "/" + Money(rules.Cost(id)));
}

void CollectionIconItem::ShowButtons() {
    const CollectionRules::CellLook look = Rules().Look(ItemId());
    // Renewed together with the buttons, so RefreshSelectText, which tests it after this call,
    // already knows of an item gained by a merge.
    isUnLock = look.owned;
    SetShown(btn_Select, look.select);
    SetShown(btn_UpGrade, look.upgrade);
    SetShown(btn_MaskObj, look.mask);
    SetShown(LevelImage, look.levelImage);
    SetShown(btn_Merge, look.merge);
    SetShown(NotUnlockText, look.notUnlock);
}

void CollectionIconItem::Init(int id) {
    // The id has to be stored first: ShowPicture, ShowFragments and ShowButtons read ItemId() and
    // would otherwise draw the item the cell was bound to before.
    SetItemId(id);
    textColorList = RarityColours;
    const CollectionRules rules = Rules();
    const CollectionRules::CellLook look = rules.Look(id);
    isUnLock = look.owned;
    ShowPicture(rules.Skin(id));
    SetShown(Di, look.di);
    const int rarity = rules.Rarity(id);
    SetSprite(Bg, BgList, rarity, "BgList");
    SetSprite(FragmentIcon, FragmentList, rarity, "FragmentList");
    SetSprite(LevelImage, LevelList, rarity, "LevelList");
    ShowFragments();
    // The count takes the colour of its rarity: rarity 4 reads entry 3, the gold.
    if (eng::Text* count = Live(CurrentFragmentText))
        if (const eng::Color* colour = CheckedAt(textColorList, rarity - 1, "CollectionIconItem.textColorList"))
            count->color = *colour;
    SetText(LevelText, std::to_string(rules.Level(id)));
    SetText(Name, rules.Name(id));
    SetShown(Selected, look.current);
    ShowButtons();
}

// --- The cell's actions ---

void CollectionIconItem::ClickSelect() {
    if (m_kind == CapsuleKind::Gun)
        FBLogManager::LogChangeGunEvent(ItemId());
    else
        FBLogManager::LogChangeHeroEvent(ItemId());
    // The event comes back to this cell too, and it is its own RefreshSelectBtn that hides the
    // button and shows the mark.
    Broadcast(true, true);
    // The choice reaches the menu's hero when the list closes.
    SelectItem();
}

void CollectionIconItem::ClickUpGrade() {
    CollectionRules rules = Rules();
    // Upgrade compares pool and cost again and writes the record before it returns, so everything
    // drawn below shows the stored state.
    const CollectionRules::UpgradeResult result = rules.Upgrade(ItemId());
    if (result.spend != CollectionRules::Spend::Done) {
        // The pool fell since the button was shown: the button goes, nothing is spent.
        ShowButtons();
        ShowFragments();
        return;
    }
    Broadcast(false, true);
    // Set by each upgrade that ends at level 3 or higher, so going from 3 to 4 sets the same
    // picture once more.
    if (result.secondSkin) {
        SetShown(Di, false);
        ShowPicture(1);
        // Closing the list hands the item, in its new skin, to the menu's hero again.
        if (ItemId() == rules.CurrentId()) SelectItem();
    }
    SetText(LevelText, std::to_string(result.level));
}

void CollectionIconItem::ClickMerge() {
    const CollectionRules::Spend spend = Rules().Merge(ItemId());
    // Redrawn before the outcome is tested: after a merge the cover gives way to the select
    // button, and after a refusal the buttons show what the record allows now.
    ShowButtons();
    // AlreadyOwned ends here as well as Short; neither has spent anything.
    if (spend != CollectionRules::Spend::Done) {
        ShowFragments();
        return;
    }
    Broadcast(false, true);
}

void CollectionIconItem::ClickMask() {
    if (GameManager2* shared = GameManager2::Instance()) shared->ShowTips2(WhereFragmentsComeFrom);
}

void CollectionIconItem::ClickMessage() {
    // The id is stored before the panel is pushed, so it is in place when the panel opens. Without
    // the shared state the panel is pushed all the same.
    if (GameManager2* shared = GameManager2::Instance()) {
        (m_kind == CapsuleKind::Gun ? shared->selectGunIdToMessage : shared->selectHeroIdToMessage) = ItemId();
    }
    PushPanel(m_kind == CapsuleKind::Gun ? ComPanelType::GunMessagePanel : ComPanelType::HeroMessagePanel);
}

// --- Keeping in step with the other cells ---

void CollectionIconItem::RefreshSelectBtn(int id, bool isself) {
    CollectionRules rules = Rules();
    // Another item was chosen: with gun 2 selected, the cell of an owned gun 5 offers its select
    // button again and loses the mark, while a gun not owned only has its mark hidden.
    if (id != ItemId()) {
        if (rules.Owns(ItemId())) SetShown(btn_Select, true);
        SetShown(Selected, false);
        return;
    }
    if (!isself) {
        // The detail panel chose the item, perhaps in another skin.
        if (rules.Level(id) > 2) {
            SetShown(Di, false);
            ShowPicture(rules.Skin(id));
        }
        if (id == rules.CurrentId()) SelectItem();
    }
    SetShown(Selected, true);
    SetShown(btn_Select, false);
}

void CollectionIconItem::RefreshSelectText(int, bool isself) {
    // The pools are shared by rarity: every cell looks at its own item, whichever was spent.
    ShowFragments();
    ShowButtons();
    // The sending cell writes its own level, so the rest is for changes made outside the list, and
    // only for owned items.
    if (isself || !isUnLock) return;
    CollectionRules rules = Rules();
    if (rules.Level(ItemId()) > 2) SetShown(Di, false);
    SetText(LevelText, std::to_string(rules.Level(ItemId())));
}
