/*
 * Makes the level HUD, the victory screen and the loss and confirmation panels known to the type
 * registry under their content names. The HUD and the victory screen list their fields directly,
 * while panels with a common set of fields pass their builder to a template helper that adds that
 * set. The tutorial types are registered first, on every call, and a check on UIManager then
 * guards the rest.
 */
#include "game/level/HudTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/ConfirmPanel.h"
#include "game/level/FailPanel.h"
#include "game/level/HostageDiePanel.h"
#include "game/level/LossPanel.h"
#include "game/level/RetryPanel.h"
#include "game/level/ReturnPanel.h"
#include "game/level/TutorialTypes.h"
#include "game/level/UIManager.h"
#include "game/level/VictoryPanel.h"

namespace {

using ObjectHandle = eng::Handle<eng::GameObject>;
using TextHandle = eng::Handle<eng::Text>;

// The fields the two loss screens share, after the fail screen's rocket.
template <class P>
void LossFields(eng::TypeBuilder<P> builder) {
    // The builder's type depends on P, so each chained call needs the `template` keyword to parse.
    // For HostageDiePanel these members are inherited, and a pointer to an inherited member has
    // the base class in its type; the value type is therefore spelled out in each call.
    builder.template Field<bool>("blackBack", &P::blackBack)
        .template Field<ObjectHandle>("btn_Back", &P::btn_Back)
        .template Field<ObjectHandle>("btn_Retry", &P::btn_Retry)
        .template Field<ObjectHandle>("btn_Ad", &P::btn_Ad)
        .template Field<TextHandle>("Coin", &P::Coin)
        .template Field<TextHandle>("Diamond", &P::Diamond);
}

// The fields shared by the two yes/no screens. P is deduced from the builder, so a call names only
// the panel it registers.
template <class P>
void ConfirmFields(eng::TypeBuilder<P> builder) {
    builder.template Field<bool>("blackBack", &P::blackBack)
        .template Field<ObjectHandle>("btn_Close", &P::btn_Close)
        .template Field<ObjectHandle>("btn_No", &P::btn_No)
        .template Field<ObjectHandle>("btn_Yes", &P::btn_Yes);
}

} // namespace

// Registers everything in one pass. A new HUD type belongs below the UIManager check, so that it
// is registered once.
void RegisterHudTypes() {
    // The HUD's first-game tutorial carries the spotlight.
    RegisterTutorialTypes();
    auto& r = eng::TypeRegistry::Global();
    // UIManager speaks for all the types below. The tutorial registration sits above this return,
    // so it runs again on each call and has to cope with repetition itself.
    if (r.Find("UIManager")) return;
    // Each string repeats its member's exact spelling, as in btn_Galting or UIGirdObj. The string
    // is separate from the C++ name: renaming a member leaves the content name alone, while
    // changing the string breaks the link to content that uses the old one.
    r.Register<UIManager>("UIManager")
        .Field("btn_Get", &UIManager::btn_Get)
        .Field("FirstGameMask", &UIManager::FirstGameMask)
        .Field("UIGirdObj", &UIManager::UIGirdObj)
        .Field("btn_Return", &UIManager::btn_Return)
        .Field("btn_Retry", &UIManager::btn_Retry)
        .Field("btn_Box", &UIManager::btn_Box)
        .Field("btn_Grenade", &UIManager::btn_Grenade)
        .Field("btn_Props", &UIManager::btn_Props)
        .Field("btn_Galting", &UIManager::btn_Galting)
        .Field("btn_Next", &UIManager::btn_Next)
        .Field("BoxRedPoint", &UIManager::BoxRedPoint)
        .Field("Bg", &UIManager::Bg)
        .Field("EndlessIcon", &UIManager::EndlessIcon)
        .Field("BossHp", &UIManager::BossHp)
        .Field("BossBackImage", &UIManager::BossBackImage)
        .Field("bulletOnList", &UIManager::bulletOnList)
        .Field("bulletOffList", &UIManager::bulletOffList)
        .Field("bulletStarList", &UIManager::bulletStarList)
        .Field("PanelList", &UIManager::PanelList)
        .Field("TopDiamondText", &UIManager::TopDiamondText)
        .Field("TopCoinText", &UIManager::TopCoinText)
        .Field("btn_AddCoin", &UIManager::btn_AddCoin)
        .Field("btn_AddDiamond", &UIManager::btn_AddDiamond)
        .Field("pos1", &UIManager::pos1)
        .Field("pos2", &UIManager::pos2)
        .Field("pos3", &UIManager::pos3)
        .Field("pos4", &UIManager::pos4)
        .Field("pos5", &UIManager::pos5)
        .Field("pos6", &UIManager::pos6)
        .Field("pos7", &UIManager::pos7)
        .Field("pos8", &UIManager::pos8)
        .Field("pos9", &UIManager::pos9)
        .Field("pos10", &UIManager::pos10)
        .Field("BossTimeText", &UIManager::BossTimeText)
        .Field("GaltingTimeText", &UIManager::GaltingTimeText)
        .Field("GatlingCircle", &UIManager::GatlingCircle)
        .Field("canClickAdBtn", &UIManager::canClickAdBtn)
        .Field("LevelMessage", &UIManager::LevelMessage)
        .Field("LevelText", &UIManager::LevelText)
        .Field("PointList", &UIManager::PointList)
        .Field("BoxImage", &UIManager::BoxImage)
        .Field("LevelBg", &UIManager::LevelBg)
        .Field("vec12", &UIManager::vec12);
    r.Register<VictoryPanel>("VictoryPanel")
        .Field("TopCoinText", &VictoryPanel::TopCoinText)
        .Field("TopDiamondText", &VictoryPanel::TopDiamondText)
        .Field("VectoryWenZi", &VictoryPanel::VectoryWenZi)
        .Field("Star1", &VictoryPanel::Star1)
        .Field("Star2", &VictoryPanel::Star2)
        .Field("Star3", &VictoryPanel::Star3)
        .Field("Icon", &VictoryPanel::Icon)
        .Field("CollectFill", &VictoryPanel::CollectFill)
        .Field("CurrentCollectText", &VictoryPanel::CurrentCollectText)
        .Field("TotalCollectText", &VictoryPanel::TotalCollectText)
        .Field("Name", &VictoryPanel::Name)
        .Field("BoxImage", &VictoryPanel::BoxImage)
        .Field("BoxCount", &VictoryPanel::BoxCount)
        .Field("RewardImage", &VictoryPanel::RewardImage)
        .Field("RewardCount", &VictoryPanel::RewardCount)
        .Field("Box1", &VictoryPanel::Box1)
        .Field("Key1", &VictoryPanel::Key1)
        .Field("BoxList", &VictoryPanel::BoxList)
        .Field("KeyList", &VictoryPanel::KeyList)
        .Field("CoinCountText", &VictoryPanel::CoinCountText)
        .Field("DiamondCountText", &VictoryPanel::DiamondCountText)
        .Field("btn_Refresh", &VictoryPanel::btn_Refresh)
        .Field("btn_Get", &VictoryPanel::btn_Get)
        .Field("btn_Double", &VictoryPanel::btn_Double)
        .Field("DownObj", &VictoryPanel::DownObj)
        .Field("FlyStarList", &VictoryPanel::FlyStarList)
        .Field("FlyText", &VictoryPanel::FlyText)
        .Field("StarTargetPos", &VictoryPanel::StarTargetPos);
    // The rocket button is added first and the resulting builder goes on to the helper, so
    // FailPanel ends up with seven fields: btn_UseRocket and the six shared ones.
    LossFields(r.Register<FailPanel>("FailPanel").Field("btn_UseRocket", &FailPanel::btn_UseRocket));
    // Its class adds no fields of its own, so the shared six are the full set. LossPanel gets no
    // entry here; its fields are bound once for each concrete panel.
    LossFields(r.Register<HostageDiePanel>("HostageDiePanel"));
    // Both confirmation panels get the same four fields, so a field added to the helper must exist
    // in both classes or this will not compile.
    ConfirmFields(r.Register<RetryPanel>("RetryPanel"));
    ConfirmFields(r.Register<ReturnPanel>("ReturnPanel"));
}
