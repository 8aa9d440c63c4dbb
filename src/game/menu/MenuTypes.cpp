/*
 * Makes the menu's component types known to the global type registry, tying each type and field
 * name, given as text, to a C++ type and a pointer to its member. RegisterMenuTypes is the one
 * entry point; it runs the reward screens' registration first and then stops if the menu's own
 * types are already present. Pairs of types with the same members pass their builder through a
 * shared template, which adds the common fields and returns the builder so that the type's own
 * fields can follow. The templates ask for no common base class, only for members of the right
 * name and type, so a missing member stops the build. The texts have no such check: a wrong one
 * compiles and shows only when the name is looked up.
 */
#include "game/menu/MenuTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/RecyclingScrollRectItem.h"
#include "game/foundation/ScrollRectMe.h"
#include "game/menu/ActiveGunIconItem.h"
#include "game/menu/ActiveHeroIconItem.h"
#include "game/menu/ActiveHeroInMain.h"
#include "game/menu/ComposeUIManager.h"
#include "game/menu/GunIconItem.h"
#include "game/menu/GunPanel.h"
#include "game/menu/HeroIconItem.h"
#include "game/menu/TovikPanel.h"
#include "game/menu/FragmentPanel.h"
#include "game/menu/FranmentItem.h"
#include "game/menu/GunMessagePanel.h"
#include "game/menu/HeroMessagePanel.h"
#include "game/menu/SetPanel.h"
#include "game/menu/WantedMain.h"
#include "game/menu/WantedPanel.h"
#include "game/rewards/RewardScreenTypes.h"

namespace {

using ObjectHandle = eng::Handle<eng::GameObject>;
using TextHandle = eng::Handle<eng::Text>;
using ImageHandle = eng::Handle<eng::Image>;

// The display fields the strip's posters and the detail panel share.
template <class P>
eng::TypeBuilder<P>& PosterFields(eng::TypeBuilder<P>& b) {
    // The builder's type depends on P, so `.template` is needed for the compiler to read the
    // following `<` as the start of template arguments. `&P::Title` is resolved separately for
    // WantedMain and WantedPanel, and both must offer each member listed here. The returned
    // reference is the caller's own builder, so a chain that goes on after the call still adds to
    // the same type.
    return b.template Field<TextHandle>("Title", &P::Title)
        .template Field<TextHandle>("State", &P::State)
        .template Field<ImageHandle>("Icon", &P::Icon)
        .template Field<TextHandle>("Name", &P::Name)
        .template Field<TextHandle>("CurrentCollectText", &P::CurrentCollectText)
        .template Field<TextHandle>("TotalCollectText", &P::TotalCollectText)
        .template Field<ImageHandle>("CollectFill", &P::CollectFill)
        .template Field<TextHandle>("ReachText", &P::ReachText)
        .template Field<ObjectHandle>("Reward", &P::Reward)
        .template Field<ImageHandle>("BoxImage", &P::BoxImage)
        .template Field<std::vector<std::string>>("BoxList", &P::BoxList)
        .template Field<TextHandle>("BoxCount", &P::BoxCount)
        .template Field<TextHandle>("RewardCount", &P::RewardCount);
}

// The fields the gun and hero cells share.
template <class C>
eng::TypeBuilder<C>& CellFields(eng::TypeBuilder<C>& b) {
    // A field added here is registered for GunIconItem and HeroIconItem at once, and the build
    // fails unless both have it. A member of only one of them belongs after the CellFields call
    // for that type. The three string lists are registered as whole vectors, so their length is
    // not fixed here.
    return b.template Field<ImageHandle>("Icon", &C::Icon)
        .template Field<ImageHandle>("Bg", &C::Bg)
        .template Field<ImageHandle>("FragmentIcon", &C::FragmentIcon)
        .template Field<TextHandle>("CurrentFragmentText", &C::CurrentFragmentText)
        .template Field<TextHandle>("TotalFragmentText", &C::TotalFragmentText)
        .template Field<ImageHandle>("LevelImage", &C::LevelImage)
        .template Field<TextHandle>("LevelText", &C::LevelText)
        .template Field<TextHandle>("Name", &C::Name)
        .template Field<ObjectHandle>("btn_Select", &C::btn_Select)
        .template Field<ObjectHandle>("Selected", &C::Selected)
        .template Field<ObjectHandle>("btn_UpGrade", &C::btn_UpGrade)
        .template Field<std::vector<std::string>>("BgList", &C::BgList)
        .template Field<std::vector<std::string>>("LevelList", &C::LevelList)
        .template Field<std::vector<std::string>>("FragmentList", &C::FragmentList)
        .template Field<ObjectHandle>("Di", &C::Di)
        .template Field<ObjectHandle>("btn_MaskObj", &C::btn_MaskObj)
        .template Field<TextHandle>("NotUnlockText", &C::NotUnlockText)
        .template Field<ObjectHandle>("btn_Merge", &C::btn_Merge);
}

// The fields the gun and hero offer cells share.
template <class C>
eng::TypeBuilder<C>& OfferFields(eng::TypeBuilder<C>& b) {
    // OfferIconItem::Init reads BgList and LevelList at rarity - 1, so the order of their entries
    // carries meaning: rarity 1 takes entry 0 and rarity 5 takes entry 4. The cell's `acindex` is
    // not registered; Init works it out from the item id each time, so a value set beforehand
    // would be overwritten.
    return b.template Field<TextHandle>("Name", &C::Name)
        .template Field<ImageHandle>("Icon", &C::Icon)
        .template Field<ImageHandle>("Bg", &C::Bg)
        .template Field<ImageHandle>("LevelImage", &C::LevelImage)
        .template Field<TextHandle>("PriceText", &C::PriceText)
        .template Field<ObjectHandle>("Coin", &C::Coin)
        .template Field<ObjectHandle>("Diamond", &C::Diamond)
        .template Field<ObjectHandle>("btn_Buy", &C::btn_Buy)
        .template Field<ObjectHandle>("btn_Icon", &C::btn_Icon)
        .template Field<std::vector<std::string>>("BgList", &C::BgList)
        .template Field<std::vector<std::string>>("LevelList", &C::LevelList);
}

// The fields the gun and hero lists share.
template <class P>
eng::TypeBuilder<P>& ListFields(eng::TypeBuilder<P>& b) {
    // ActiveItem is an object handle of the list panel here. The row type of the same name, which
    // OfferRules.cpp reads from its table, has nothing to do with this field, so renaming one does
    // not call for renaming the other.
    return b.template Field<bool>("blackBack", &P::blackBack)
        .template Field<eng::Handle<RecyclingScrollRectItem>>("recyclingScrollRectItem", &P::recyclingScrollRectItem)
        .template Field<ObjectHandle>("btn_Close", &P::btn_Close)
        .template Field<TextHandle>("CountText", &P::CountText)
        .template Field<TextHandle>("ActiveTimeText", &P::ActiveTimeText)
        .template Field<ObjectHandle>("CoinSellPos", &P::CoinSellPos)
        .template Field<ObjectHandle>("DiamondSellPos", &P::DiamondSellPos)
        .template Field<ObjectHandle>("ActiveItem", &P::ActiveItem);
}

// The fields the gun and hero detail panels share.
template <class P>
eng::TypeBuilder<P>& DetailFields(eng::TypeBuilder<P>& b) {
    // BuyBtnList holds object handles, while FragmentList and LevelList hold strings, so the
    // element type has to be spelled out for each. The gun panel's stat texts and the object each
    // panel shows its item with are not common to both and are chained on by RegisterMenuTypes.
    return b.template Field<bool>("blackBack", &P::blackBack)
        .template Field<TextHandle>("Name", &P::Name)
        .template Field<TextHandle>("Des", &P::Des)
        .template Field<ImageHandle>("FragmentIcon", &P::FragmentIcon)
        .template Field<TextHandle>("CurrentFragmentText", &P::CurrentFragmentText)
        .template Field<TextHandle>("LevelText", &P::LevelText)
        .template Field<ImageHandle>("LevelImage", &P::LevelImage)
        .template Field<std::vector<std::string>>("FragmentList", &P::FragmentList)
        .template Field<std::vector<std::string>>("LevelList", &P::LevelList)
        .template Field<ObjectHandle>("MessageObj", &P::MessageObj)
        .template Field<ObjectHandle>("MessageBtn", &P::MessageBtn)
        .template Field<ObjectHandle>("LeftBtn", &P::LeftBtn)
        .template Field<ObjectHandle>("RightBtn", &P::RightBtn)
        .template Field<ObjectHandle>("LeftPoint", &P::LeftPoint)
        .template Field<ObjectHandle>("RightPoint", &P::RightPoint)
        .template Field<ObjectHandle>("SelectBtn", &P::SelectBtn)
        .template Field<ObjectHandle>("UpGradeBtn", &P::UpGradeBtn)
        .template Field<ObjectHandle>("CloseBtn", &P::CloseBtn)
        .template Field<std::vector<ObjectHandle>>("BuyBtnList", &P::BuyBtnList)
        .template Field<TextHandle>("CoinBuyText", &P::CoinBuyText)
        .template Field<TextHandle>("DiamondBuyText", &P::DiamondBuyText);
}

// Has no check of its own against a second registration. It relies on being called from
// RegisterMenuTypes behind the early return there; a call from elsewhere would register both types
// again.
void RegisterFragmentShop(eng::TypeRegistry& r) {
    using F = FragmentPanel;
    // The names form a grid: five colours for heroes and five for guns, once as texts and once as
    // Merge entries, which makes 5 x 2 = 10 of each. A further colour therefore needs four new
    // lines here. Spellings such as HeroFrament are the same in the text and in the member;
    // changing the text changes the name that lookups have to use.
    r.Register<F>("FragmentPanel")
        .Field<bool>("blackBack", &F::blackBack)
        .Field("GreenHeroText1", &F::GreenHeroText1)
        .Field("BlueHeroText1", &F::BlueHeroText1)
        .Field("PurpleHeroText1", &F::PurpleHeroText1)
        .Field("GoldHeroText1", &F::GoldHeroText1)
        .Field("RedHeroText1", &F::RedHeroText1)
        .Field("GreenGunText1", &F::GreenGunText1)
        .Field("BlueGunText1", &F::BlueGunText1)
        .Field("PurpleGunText1", &F::PurpleGunText1)
        .Field("GoldGunText1", &F::GoldGunText1)
        .Field("RedGunText1", &F::RedGunText1)
        .Field("MergeGreenHero", &F::MergeGreenHero)
        .Field("MergeBlueHero", &F::MergeBlueHero)
        .Field("MergePurpleHero", &F::MergePurpleHero)
        .Field("MergeGoldHero", &F::MergeGoldHero)
        .Field("MergeRedHero", &F::MergeRedHero)
        .Field("MergeGreenGun", &F::MergeGreenGun)
        .Field("MergeBlueGun", &F::MergeBlueGun)
        .Field("MergePurpleGun", &F::MergePurpleGun)
        .Field("MergeGoldGun", &F::MergeGoldGun)
        .Field("MergeRedGun", &F::MergeRedGun)
        .Field("TovikBtn", &F::TovikBtn)
        .Field("GunBtn", &F::GunBtn)
        .Field("TovikTopBg", &F::TovikTopBg)
        .Field("GunTopBg", &F::GunTopBg)
        .Field("HeroFrament", &F::HeroFrament)
        .Field("GunFrament", &F::GunFrament)
        .Field("HeroPage", &F::HeroPage)
        .Field("GunPage", &F::GunPage)
        .Field("CloseBtn", &F::CloseBtn)
        .Field("FlyHeroFragmentList", &F::FlyHeroFragmentList)
        .Field("FlyGunFragmentList", &F::FlyGunFragmentList)
        .Field("FlyHeroTargetList", &F::FlyHeroTargetList)
        .Field("FlyGunTargetList", &F::FlyGunTargetList)
        .Field("TovikFlyReward", &F::TovikFlyReward)
        .Field("GunFlyReward", &F::GunFlyReward);
    using I = FranmentItem;
    // The text "FranmentItem" is what a lookup by name must match, letter for letter. The class
    // could be renamed without touching the text, but a changed text would no longer be found
    // under the present name. The field types are taken from the members, `status` included.
    r.Register<I>("FranmentItem")
        .Field("CoinOrDiamondText", &I::CoinOrDiamondText)
        .Field("CountText", &I::CountText)
        .Field("ReduceBtn", &I::ReduceBtn)
        .Field("AddBtn", &I::AddBtn)
        .Field("SliderObj", &I::SliderObj)
        .Field("BuyBtn", &I::BuyBtn)
        .Field("GreyBtn", &I::GreyBtn)
        .Field("status", &I::status);
}

} // namespace

// Can be called repeatedly: the first call finds no ComposeUIManager and registers the whole set,
// a second one finds it and adds none of the menu's types. The reward screens' registration stands
// before that check, so it runs on each call.
void RegisterMenuTypes() {
    // The menu's scene holds the reward screens and the free-coin button.
    RegisterRewardScreenTypes();
    // The reference matters: a plain `auto` would ask for a local copy of the registry, and the
    // types added to it would be gone when the function returns.
    auto& r = eng::TypeRegistry::Global();
    // One name stands for the whole set. ComposeUIManager must stay among the types registered
    // below, and a type registered under that name elsewhere beforehand would make this function
    // skip all the others.
    if (r.Find("ComposeUIManager")) return;
    using M = ComposeUIManager;
    // Text and member may differ: the members `coinIcon` and `diamondIcon` are registered as
    // "CoinIcon" and "DiamondIcon", while `propContent` and `scrollRect` keep their small first
    // letter. Copying a member's name into a lookup is therefore not enough; the text in quotes
    // decides.
    r.Register<M>("ComposeUIManager")
        .Field("btn_Set", &M::btn_Set)
        .Field("btn_Box", &M::btn_Box)
        .Field("btn_Capsule", &M::btn_Capsule)
        .Field("btn_Tovik", &M::btn_Tovik)
        .Field("btn_Hero", &M::btn_Hero)
        .Field("btn_Gun", &M::btn_Gun)
        .Field("btn_Store", &M::btn_Store)
        .Field("btn_AddCoin", &M::btn_AddCoin)
        .Field("btn_AddDiamond", &M::btn_AddDiamond)
        .Field("btn_Daily", &M::btn_Daily)
        .Field("btn_Fragment", &M::btn_Fragment)
        .Field("btn_Task", &M::btn_Task)
        .Field("btn_Play", &M::btn_Play)
        .Field("CoinText", &M::CoinText)
        .Field("DiamondText", &M::DiamondText)
        .Field("LevelText", &M::LevelText)
        .Field("CoinIcon", &M::coinIcon)
        .Field("DiamondIcon", &M::diamondIcon)
        .Field("BoxRedPoint", &M::BoxRedPoint)
        .Field("DailyRedPoint", &M::DailyRedPoint)
        .Field("GunRedPoint", &M::GunRedPoint)
        .Field("TovikRedPoint", &M::TovikRedPoint)
        .Field("PanelList", &M::PanelList)
        .Field("PropItem", &M::PropItem)
        .Field("propContent", &M::propContent)
        .Field("scrollRect", &M::scrollRect)
        .Field("CapsuleIcon", &M::CapsuleIcon)
        .Field("HeroIcon", &M::HeroIcon)
        .Field("BackGround", &M::BackGround)
        .Field("Terrain", &M::Terrain);

    // The builder gets a name because PosterFields takes it by non-const reference, which cannot
    // bind to a temporary.
    auto wanted = r.Register<WantedMain>("WantedMain");
    // `sca` and `sca2` come after the shared fields and so belong to WantedMain alone; WantedPanel
    // need not have them.
    PosterFields(wanted).Field("sca", &WantedMain::sca).Field("sca2", &WantedMain::sca2);
    auto panel = r.Register<WantedPanel>("WantedPanel");
    // `blackBack` is added here and not in PosterFields, because the template also serves
    // WantedMain, which is registered without it.
    PosterFields(panel).Field<bool>("blackBack", &WantedPanel::blackBack).Field("btn_Mask", &WantedPanel::btn_Mask);

    // `blackBack` is not declared in SetPanel itself but inherited, and in C++ the address of an
    // inherited member is a pointer into the base class. Naming `bool` lets that pointer convert
    // to one into SetPanel, which deducing the type from the argument would not do. The on/off
    // pairs follow SetPanel::SetInitPos: no suffix for music, 2 for effects, 3 for vibration.
    r.Register<SetPanel>("SetPanel")
        .Field<bool>("blackBack", &SetPanel::blackBack)
        .Field("btn_Close", &SetPanel::btn_Close)
        .Field("btn_Sound", &SetPanel::btn_Sound)
        .Field("btn_FX", &SetPanel::btn_FX)
        .Field("btn_Vibrate", &SetPanel::btn_Vibrate)
        .Field("onObj", &SetPanel::onObj)
        .Field("offObj", &SetPanel::offObj)
        .Field("onObj2", &SetPanel::onObj2)
        .Field("offObj2", &SetPanel::offObj2)
        .Field("onObj3", &SetPanel::onObj3)
        .Field("offObj3", &SetPanel::offObj3);

    // The cells have no fields beyond the shared ones, so the reference CellFields returns is
    // dropped; the fields have been added to `gunCell` by then.
    auto gunCell = r.Register<GunIconItem>("GunIconItem");
    CellFields(gunCell);
    auto heroCell = r.Register<HeroIconItem>("HeroIconItem");
    CellFields(heroCell);
    // Only the two concrete kinds are registered. Their base OfferIconItem has pure virtual
    // methods and a protected constructor, so it could not be created from its name.
    auto gunOffer = r.Register<ActiveGunIconItem>("ActiveGunIconItem");
    OfferFields(gunOffer);
    auto heroOffer = r.Register<ActiveHeroIconItem>("ActiveHeroIconItem");
    OfferFields(heroOffer);
    // The hero list goes by the name TovikPanel, while the hero cell, offer cell and detail panel
    // have Hero in theirs. A lookup for "HeroPanel" finds nothing registered here.
    auto gunList = r.Register<GunPanel>("GunPanel");
    ListFields(gunList);
    auto heroList = r.Register<TovikPanel>("TovikPanel");
    ListFields(heroList);
    // Registered without fields: the type can be found by its name, but it offers no field to be
    // set by name.
    r.Register<ActiveHeroInMain>("ActiveHeroInMain");
    auto gun = r.Register<GunMessagePanel>("GunMessagePanel");
    // Five fields are the gun panel's own; the hero panel below adds just one to the shared set.
    DetailFields(gun)
        .Field("Firing", &GunMessagePanel::Firing)
        .Field("Muzzle", &GunMessagePanel::Muzzle)
        .Field("Caliber", &GunMessagePanel::Caliber)
        .Field("GunRawImage", &GunMessagePanel::GunRawImage)
        .Field("GunMessageShowObj", &GunMessagePanel::GunMessageShowObj);
    auto hero = r.Register<HeroMessagePanel>("HeroMessagePanel");
    DetailFields(hero).Field("HeroMessageShowObj", &HeroMessagePanel::HeroMessageShowObj);
    // Hands on the same registry reference, so the shop's types land beside the others and are
    // covered by the early return above.
    RegisterFragmentShop(r);
}
