/*
 * Gives the game's sounds typed names and ties each to a string that serves both as its spelling
 * in data and as its clip's file name. The enum and the table run in the same order, because a
 * name is found by using the value as an index. A compile-time check at the end guards that order,
 * so a misplaced row stops the build instead of playing another sound.
 */
#pragma once
#include "engine/core/FieldCodec.h"
#include "game/foundation/EnumTable.h"

#include <array>
#include <utility>

// Every sound the game names; each name is also its clip's file under "Audio/".
enum class AudioType {
    // Values count up from 0 without gaps, which the lookup by index relies on: MenuBtn is 17 and
    // PlayCapsule, the last, is 29. An enumerator inserted in the middle shifts the number of
    // those after it.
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
    // The count must equal the number of enumerators. A new sound needs its enumerator, a row at
    // the same position here and a count of 31.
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
inline const char* AudioTypeName(AudioType type) { return NameInValueOrder(type); }

// The name table is indexed by value.
static_assert(NamesInValueOrder<AudioType>());
