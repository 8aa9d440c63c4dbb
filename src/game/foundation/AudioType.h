#pragma once
#include "engine/core/FieldCodec.h"

#include <array>
#include <cstddef>
#include <utility>

// Every sound the game names; each name is also its clip's file under "Audio/".
enum class AudioType {
    BattleBGM,
    BossAttack01,
    BossAttack02,
    BossAttack03,
    BossAttack04,
    BossBGM,
    BossBGMBegin,
    BossFail01,
    BossSuccess01,
    BossSuccess02,
    EnemyPassive01,
    GainBox01,
    GainBox02,
    GainBox03,
    GainCoin,
    GainDiamond,
    MenuBGM,
    MenuBtn,
    MenuBtnPlay,
    StageBGM,
    StageFail,
    StageGainBox,
    StageSuccess,
    Explose,
    ExplosionRocket,
    ZuoLun,
    ScoreAppears,
    CapsuleSlot,
    GainPart,
    PlayCapsule,
};

template <>
struct eng::EnumNames<AudioType> {
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<AudioType, const char*>, 30> names{{
        {AudioType::BattleBGM, "BattleBGM"},
        {AudioType::BossAttack01, "BossAttack01"},
        {AudioType::BossAttack02, "BossAttack02"},
        {AudioType::BossAttack03, "BossAttack03"},
        {AudioType::BossAttack04, "BossAttack04"},
        {AudioType::BossBGM, "BossBGM"},
        {AudioType::BossBGMBegin, "BossBGMBegin"},
        {AudioType::BossFail01, "BossFail01"},
        {AudioType::BossSuccess01, "BossSuccess01"},
        {AudioType::BossSuccess02, "BossSuccess02"},
        {AudioType::EnemyPassive01, "EnemyPassive01"},
        {AudioType::GainBox01, "GainBox01"},
        {AudioType::GainBox02, "GainBox02"},
        {AudioType::GainBox03, "GainBox03"},
        {AudioType::GainCoin, "GainCoin"},
        {AudioType::GainDiamond, "GainDiamond"},
        {AudioType::MenuBGM, "MenuBGM"},
        {AudioType::MenuBtn, "MenuBtn"},
        {AudioType::MenuBtnPlay, "MenuBtnPlay"},
        {AudioType::StageBGM, "StageBGM"},
        {AudioType::StageFail, "StageFail"},
        {AudioType::StageGainBox, "StageGainBox"},
        {AudioType::StageSuccess, "StageSuccess"},
        {AudioType::Explose, "Explose"},
        {AudioType::ExplosionRocket, "ExplosionRocket"},
        {AudioType::ZuoLun, "ZuoLun"},
        {AudioType::ScoreAppears, "ScoreAppears"},
        {AudioType::CapsuleSlot, "CapsuleSlot"},
        {AudioType::GainPart, "GainPart"},
        {AudioType::PlayCapsule, "PlayCapsule"},
    }};
};

// The value's name ("MenuBtn"), which is also its clip's file name; "" for a value outside the enum.
inline const char* AudioTypeName(AudioType type) {
    const auto& names = eng::EnumNames<AudioType>::names;
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index].second : "";
}

// The name table is indexed by value.
static_assert([] {
    const auto& names = eng::EnumNames<AudioType>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (static_cast<std::size_t>(names[i].first) != i) return false;
    return true;
}());
