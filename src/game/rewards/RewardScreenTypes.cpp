/*
 * Describes seven reward-screen component types to the global type registry, tying each type and
 * its chosen members to string names. One function does it all: a Register call opens a chain in
 * which each Field call pairs a name with a pointer to member. The work is guarded by a look-up of
 * one of the types, so a repeated call adds nothing. No panel is created here and no field's value
 * is read.
 */
#include "game/rewards/RewardScreenTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/BoxPanel.h"
#include "game/rewards/DailyPanel.h"
#include "game/rewards/FreeCoins.h"
#include "game/rewards/LoginRewardPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/rewards/StorePanel.h"
#include "game/rewards/TaskPanel.h"

// The strings and the member pointers are independent. The compiler rejects a pointer to a member
// that does not exist, but accepts a misspelled string or two swapped handles of the same type.
// Renaming a member therefore leaves its registered name as it was until the string is edited too.
void RegisterRewardScreenTypes() {
    auto& r = eng::TypeRegistry::Global();
    // StorePanel stands for the whole set: once it is found, the function leaves before any of the
    // seven types is registered again. A type added below needs no check of its own, while one
    // placed above this line would be registered at every call.
    if (r.Find("StorePanel")) return;
    // vec12 is the one field of this type that is not a handle. The class starts it at 1.3, 1.3,
    // 1, and FreshCoin and FreshDiamonds hand it to the counters. The private m_listening is
    // run-time state and gets no name.
    r.Register<StorePanel>("StorePanel")
        .Field("TwoItemCountText", &StorePanel::TwoItemCountText)
        .Field("TwoItemPriceText", &StorePanel::TwoItemPriceText)
        .Field("btn_Two", &StorePanel::btn_Two)
        .Field("ThreeItemCountText", &StorePanel::ThreeItemCountText)
        .Field("ThreeItemPriceText", &StorePanel::ThreeItemPriceText)
        .Field("btn_Three", &StorePanel::btn_Three)
        .Field("btn_Close", &StorePanel::btn_Close)
        .Field("CoinText", &StorePanel::CoinText)
        .Field("DiamondText", &StorePanel::DiamondText)
        .Field("vec12", &StorePanel::vec12);
    r.Register<DailyPanel>("DailyPanel")
        .Field("btn_Close", &DailyPanel::btn_Close)
        .Field("btn_SignIn", &DailyPanel::btn_SignIn)
        .Field("btn_Double", &DailyPanel::btn_Double)
        .Field("text_Welcome", &DailyPanel::text_Welcome)
        .Field("SignInPool", &DailyPanel::SignInPool)
        .Field("DayText", &DailyPanel::DayText);
    r.Register<FreeCoins>("FreeCoins")
        .Field("btn_GetFreeCoin", &FreeCoins::btn_GetFreeCoin)
        .Field("FreeCoinCountText", &FreeCoins::FreeCoinCountText)
        .Field("FreeCoinTimeText", &FreeCoins::FreeCoinTimeText)
        .Field("GreyBg", &FreeCoins::GreyBg)
        .Field("CoinText", &FreeCoins::CoinText)
        .Field("vec12", &FreeCoins::vec12);
    // The type of blackBack is spelled out as bool, while the other fields leave theirs to be
    // deduced from the pointer.
    r.Register<LoginRewardPanel>("LoginRewardPanel")
        .Field<bool>("blackBack", &LoginRewardPanel::blackBack)
        .Field("btn_Close", &LoginRewardPanel::btn_Close)
        .Field("btn_Ad", &LoginRewardPanel::btn_Ad)
        .Field("Day1LingQv", &LoginRewardPanel::Day1LingQv)
        .Field("Day2LingQv", &LoginRewardPanel::Day2LingQv)
        .Field("Day3LingQv", &LoginRewardPanel::Day3LingQv)
        .Field("Day1LingQvGuo", &LoginRewardPanel::Day1LingQvGuo)
        .Field("Day2LingQvGuo", &LoginRewardPanel::Day2LingQvGuo)
        .Field("Day3LingQvGuo", &LoginRewardPanel::Day3LingQvGuo)
        .Field("GreyBtn", &LoginRewardPanel::GreyBtn);
    r.Register<BoxPanel>("BoxPanel")
        .Field("btn_Close", &BoxPanel::btn_Close)
        .Field("btn_GoldKeyOpen", &BoxPanel::btn_GoldKeyOpen)
        .Field("btn_SilverKeyOpen", &BoxPanel::btn_SilverKeyOpen)
        .Field("btn_IronKeyOpen", &BoxPanel::btn_IronKeyOpen)
        .Field("btn_DiamondOpen", &BoxPanel::btn_DiamondOpen)
        .Field("btn_CoinOpenSilver", &BoxPanel::btn_CoinOpenSilver)
        .Field("btn_CoinOpenIron", &BoxPanel::btn_CoinOpenIron)
        .Field("btn_Free", &BoxPanel::btn_Free)
        .Field("GoldCount", &BoxPanel::GoldCount)
        .Field("GoldKeyCount", &BoxPanel::GoldKeyCount)
        .Field("SilverCount", &BoxPanel::SilverCount)
        .Field("SilverKeyCount", &BoxPanel::SilverKeyCount)
        .Field("IronCount", &BoxPanel::IronCount)
        .Field("IronKeyCount", &BoxPanel::IronKeyCount)
        .Field("GoldBoxRedPoint", &BoxPanel::GoldBoxRedPoint)
        .Field("GoldKeyRedPoint", &BoxPanel::GoldKeyRedPoint)
        .Field("SilverBoxRedPoint", &BoxPanel::SilverBoxRedPoint)
        .Field("SilverKeyRedPoint", &BoxPanel::SilverKeyRedPoint)
        .Field("IronBoxRedPoint", &BoxPanel::IronBoxRedPoint)
        .Field("IronKeyRedPoint", &BoxPanel::IronKeyRedPoint);
    // The two fragment lists are ordered by colour, so the order of their entries carries meaning.
    // isClickBtn is not registered and simply starts false.
    r.Register<RewardPanel>("RewardPanel")
        .Field("btn_Close", &RewardPanel::btn_Close)
        .Field("btn_Get", &RewardPanel::btn_Get)
        .Field("GoldDiamondText", &RewardPanel::GoldDiamondText)
        .Field("SilverCoinText", &RewardPanel::SilverCoinText)
        .Field("IronCoinText", &RewardPanel::IronCoinText)
        .Field("FragmentText", &RewardPanel::FragmentText)
        .Field("FragmentImage", &RewardPanel::FragmentImage)
        .Field("HeroFragmentList", &RewardPanel::HeroFragmentList)
        .Field("GunFragmentList", &RewardPanel::GunFragmentList)
        .Field("OrangeEffect", &RewardPanel::OrangeEffect)
        .Field("BlueEffect", &RewardPanel::BlueEffect);
    // Apart from the close button these are two matching sets of six, one per task, which RowOf
    // later picks between. initSeconds and initSeconds2 are left out because the panel computes
    // them while it runs.
    r.Register<TaskPanel>("TaskPanel")
        .Field("btn_Close", &TaskPanel::btn_Close)
        .Field("AdFillImage", &TaskPanel::AdFillImage)
        .Field("AdUndone", &TaskPanel::AdUndone)
        .Field("btn_AdGet", &TaskPanel::btn_AdGet)
        .Field("AdObj", &TaskPanel::AdObj)
        .Field("AdTimeObj", &TaskPanel::AdTimeObj)
        .Field("AdTimeText", &TaskPanel::AdTimeText)
        .Field("LevelFillImage", &TaskPanel::LevelFillImage)
        .Field("LevelUndone", &TaskPanel::LevelUndone)
        .Field("btn_LevelGet", &TaskPanel::btn_LevelGet)
        .Field("LevelObj", &TaskPanel::LevelObj)
        .Field("LevelTimeObj", &TaskPanel::LevelTimeObj)
        .Field("LevelTimeText", &TaskPanel::LevelTimeText);
}
