/*
 * Ties each component class to the name content uses for it, and each content field to a member
 * pointer. Two helper templates register the fields that panels and preview stages have in common;
 * the remaining types are listed directly. Members left out, such as run-time state, are not
 * reachable by name through these registrations.
 */
#include "game/foundation/FoundationUiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/CreatHeroMessageShow.h"
#include "game/foundation/PanelTemplateList.h"
#include "game/foundation/CreatRewardShow.h"
#include "game/foundation/FlyRewardMain.h"
#include "game/foundation/IphoneXAdp.h"
#include "game/foundation/LoadManager.h"
#include "game/foundation/MaskMove.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/RecyclingScrollRectItem.h"
#include "game/foundation/ScrollRectMe.h"
#include "game/foundation/SetFlowTexMaterial.h"
#include "game/foundation/SetFlowTexMaterial2.h"
#include "game/foundation/Tips2Panel.h"
#include "game/foundation/TipsPanel.h"
#include "game/foundation/UIEventListener.h"

namespace {

// Registers the field shared by the panels and returns the builder, so a panel with fields of its
// own can chain them to the call. P must have a bool blackBack, its own or inherited.
template <class P>
eng::TypeBuilder<P> RegisterPanel(const char* name) {
    // The builder's type depends on P, so the template keyword is needed for Field<bool> to parse
    // as a template call.
    return eng::TypeRegistry::Global().Register<P>(name).template Field<bool>("blackBack", &P::blackBack);
}

// Both stage classes inherit their markers, and a pointer to an inherited member has the base
// class in its type. The field type is therefore spelled out instead of being left to deduction.
template <class S>
void RegisterStage(const char* name) {
    using Marker = eng::Handle<eng::GameObject>;
    eng::TypeRegistry::Global()
        .Register<S>(name)
        .template Field<Marker>("PlayerPos", &S::PlayerPos)
        .template Field<Marker>("GunPos", &S::GunPos);
}

} // namespace

void RegisterFoundationUiTypes() {
    auto& r = eng::TypeRegistry::Global();
    // PanelManager is the first type registered below, so finding it means an earlier call has
    // been here. Keep it first and keep its name in step with this test, or a repeated call would
    // register the types again.
    if (r.Find("PanelManager")) return;
    using TextHandle = eng::Handle<eng::Text>;
    r.Register<PanelManager>("PanelManager");
    RegisterPanel<PanelBase>("PanelBase");
    RegisterPanel<TipsPanel>("TipsPanel").Field<TextHandle>("tipsText", &TipsPanel::tipsText);
    RegisterPanel<Tips2Panel>("Tips2Panel").Field<TextHandle>("tipsText", &Tips2Panel::tipsText);

    // Registered by name alone: this component has no fields that content can set.
    r.Register<UIEventListener>("UIEventListener");
    // The quoted names are the keys for content, separate from the C++ members. Renaming a member
    // only changes the pointer here, while changing a string cuts off content that uses the old
    // key.
    r.Register<SetFlowTexMaterial>("SetFlowTexMaterial")
        .Field("shader", &SetFlowTexMaterial::shader)
        .Field("color", &SetFlowTexMaterial::color)
        .Field("power", &SetFlowTexMaterial::power)
        .Field("speed", &SetFlowTexMaterial::speed)
        .Field("largeWidth", &SetFlowTexMaterial::largeWidth)
        .Field("littleWidth", &SetFlowTexMaterial::littleWidth)
        .Field("length", &SetFlowTexMaterial::length)
        .Field("skewRadio", &SetFlowTexMaterial::skewRadio)
        .Field("delayTime", &SetFlowTexMaterial::delayTime)
        .Field("endMoveTime", &SetFlowTexMaterial::endMoveTime)
        .Field("canBuy", &SetFlowTexMaterial::canBuy);
    r.Register<SetFlowTexMaterial2>("SetFlowTexMaterial2")
        .Field("flowTex", &SetFlowTexMaterial2::flowTex)
        .Field("tintCol", &SetFlowTexMaterial2::tintCol)
        .Field("speed", &SetFlowTexMaterial2::speed)
        .Field("tiling", &SetFlowTexMaterial2::tiling)
        .Field("amScale", &SetFlowTexMaterial2::amScale)
        .Field("width", &SetFlowTexMaterial2::width);
    r.Register<IphoneXAdp>("IphoneXAdp");
    r.Register<MaskMove>("MaskMove");

    r.Register<RecyclingScrollRectItem>("RecyclingScrollRectItem")
        .Field("verticalOrHorizontal", &RecyclingScrollRectItem::verticalOrHorizontal)
        .Field("m_spacing", &RecyclingScrollRectItem::m_spacing)
        .Field("m_padding", &RecyclingScrollRectItem::m_padding)
        .Field("rowCount", &RecyclingScrollRectItem::rowCount)
        .Field("columnCount", &RecyclingScrollRectItem::columnCount);
    using eng::ScrollRect;
    // The first seven fields belong to the base ScrollRect, so their pointers are of base type and
    // the value types are given explicitly. inertiaMaxTime is named through ScrollRectMe itself
    // and needs no such help.
    r.Register<ScrollRectMe>("ScrollRectMe")
        .Field<eng::Handle<eng::RectTransform>>("content", &ScrollRect::content)
        .Field<eng::Handle<eng::RectTransform>>("viewport", &ScrollRect::viewport)
        .Field<bool>("horizontal", &ScrollRect::horizontal)
        .Field<bool>("vertical", &ScrollRect::vertical)
        .Field<float>("elasticity", &ScrollRect::elasticity)
        .Field<bool>("inertia", &ScrollRect::inertia)
        .Field<float>("decelerationRate", &ScrollRect::decelerationRate)
        .Field("inertiaMaxTime", &ScrollRectMe::inertiaMaxTime);

    // CreatRewardShow adds nothing to ModelPreviewStage, yet it needs its own registration so that
    // content can name it as a separate type.
    RegisterStage<CreatHeroMessageShow>("CreatHeroMessageShow");
    RegisterStage<CreatRewardShow>("CreatRewardShow");
    r.Register<PanelTemplateList>("PanelTemplateList").Field("templates", &PanelTemplateList::templates);

    // These nine fields are the same ones that FlyRewardMain's copy constructor copies. A field
    // added here must be added there too, or copied components lose its value. The pools, routine
    // handles, tweens and single flags belong to a running flight and stay unregistered.
    r.Register<FlyRewardMain>("FlyRewardMain")
        .Field("Coins", &FlyRewardMain::Coins)
        .Field("Diamond", &FlyRewardMain::Diamond)
        .Field("CoinsParent", &FlyRewardMain::CoinsParent)
        .Field("DiamondParent", &FlyRewardMain::DiamondParent)
        .Field("CenterParent", &FlyRewardMain::CenterParent)
        .Field("TargetCoinPos", &FlyRewardMain::TargetCoinPos)
        .Field("TargetDiamondPos", &FlyRewardMain::TargetDiamondPos)
        .Field("startScale", &FlyRewardMain::startScale)
        .Field("endScale", &FlyRewardMain::endScale);

    // Every key here equals its member's name, including the plain "value", so a search for a key
    // also finds the member.
    r.Register<LoadManager>("LoadManager")
        .Field("ProgressSliderText", &LoadManager::ProgressSliderText)
        .Field("RequestObj", &LoadManager::RequestObj)
        .Field("btn_OK", &LoadManager::btn_OK)
        .Field("btn_No", &LoadManager::btn_No)
        .Field("Bg", &LoadManager::Bg)
        .Field("Text1", &LoadManager::Text1)
        .Field("Text2", &LoadManager::Text2)
        .Field("value", &LoadManager::value)
        .Field("ProgressFill", &LoadManager::ProgressFill)
        .Field("tips", &LoadManager::tips);
}
