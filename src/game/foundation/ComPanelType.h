/*
 * Ties each panel type to its text name in a table that is indexed by the enum value itself. The
 * enumerators, the rows of the table and its size therefore have to agree: ComPanelTypeName looks
 * a value up by position without comparing it, and the static_assert at the end stops the build
 * when a row sits at the wrong position.
 */
#pragma once
#include "engine/core/FieldCodec.h"
#include "game/foundation/EnumTable.h"

#include <array>
#include <utility>

// The game's panels; a panel's template is found in the scene's panel list by the type's name.
enum class ComPanelType {
    // Values count up from 0 without gaps, so BoxPanel is 0 and FragmentPanel is 28. An explicit
    // value that leaves a gap would break the indexing of the name table.
    BoxPanel,
    SetPanel,
    RewardPanel,
    TipsPanel,
    Tips2Panel,
    ReturnPanel,
    RetryPanel,
    VictoryPanel,
    FailPanel,
    PassChapterPanel,
    BossEscapedPanel,
    BossNoBulletPanel,
    WantedPanel,
    FlyRewardPanel,
    CapsulePanel,
    CapsuleRewardPanel,
    TovikPanel,
    HeroMessagePanel,
    GunMessagePanel,
    GunPanel,
    TenTimesRewardPanel,
    StorePanel,
    DailyPanel,
    TaskPanel,
    LoginRewardPanel,
    HostageDiePanel,
    RatePanel,
    OpenBoxRewardPanel,
    FragmentPanel,
    // Has a row in the table like the others, at index 29, so its name is "None" and not the empty
    // text.
    None,
};

template <>
struct eng::EnumNames<ComPanelType> {
    static constexpr bool defined = true;
    // The 30 includes None. When a panel is added, this number and the list below change with it:
    // a size that is too large fills the end with entries of value 0, which the order check
    // rejects, and one that is too small does not compile.
    static constexpr std::array<std::pair<ComPanelType, const char*>, 30> names{{
        {ComPanelType::BoxPanel, "BoxPanel"},
        {ComPanelType::SetPanel, "SetPanel"},
        {ComPanelType::RewardPanel, "RewardPanel"},
        {ComPanelType::TipsPanel, "TipsPanel"},
        {ComPanelType::Tips2Panel, "Tips2Panel"},
        {ComPanelType::ReturnPanel, "ReturnPanel"},
        {ComPanelType::RetryPanel, "RetryPanel"},
        {ComPanelType::VictoryPanel, "VictoryPanel"},
        {ComPanelType::FailPanel, "FailPanel"},
        {ComPanelType::PassChapterPanel, "PassChapterPanel"},
        {ComPanelType::BossEscapedPanel, "BossEscapedPanel"},
        {ComPanelType::BossNoBulletPanel, "BossNoBulletPanel"},
        {ComPanelType::WantedPanel, "WantedPanel"},
        {ComPanelType::FlyRewardPanel, "FlyRewardPanel"},
        {ComPanelType::CapsulePanel, "CapsulePanel"},
        {ComPanelType::CapsuleRewardPanel, "CapsuleRewardPanel"},
        {ComPanelType::TovikPanel, "TovikPanel"},
        {ComPanelType::HeroMessagePanel, "HeroMessagePanel"},
        {ComPanelType::GunMessagePanel, "GunMessagePanel"},
        {ComPanelType::GunPanel, "GunPanel"},
        {ComPanelType::TenTimesRewardPanel, "TenTimesRewardPanel"},
        {ComPanelType::StorePanel, "StorePanel"},
        {ComPanelType::DailyPanel, "DailyPanel"},
        {ComPanelType::TaskPanel, "TaskPanel"},
        {ComPanelType::LoginRewardPanel, "LoginRewardPanel"},
        {ComPanelType::HostageDiePanel, "HostageDiePanel"},
        {ComPanelType::RatePanel, "RatePanel"},
        {ComPanelType::OpenBoxRewardPanel, "OpenBoxRewardPanel"},
        {ComPanelType::FragmentPanel, "FragmentPanel"},
        {ComPanelType::None, "None"},
    }};
};

// The type's name ("VictoryPanel"), which is also the name of its template; "" outside the enum.
inline const char* ComPanelTypeName(ComPanelType type) { return NameInValueOrder(type); }

// The name table is indexed by value.
static_assert(NamesInValueOrder<ComPanelType>());
