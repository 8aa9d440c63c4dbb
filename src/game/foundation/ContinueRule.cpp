/*
 * Picks the next scene by tests in a fixed order: the count of continues, then the boss, then the
 * level number. Run supplies the record and the shared state and starts the load. NextScene
 * changes both as it decides, so calling it just to look ahead would move the player's progress.
 */
#include "game/foundation/ContinueRule.h"
#include "game/foundation/LevelContract.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/PanelSteps.h"

namespace {

// The last chapter with a boss; past it every boss is beaten.
constexpr int LastBossChapter = 16;
// The last fixed level; the one after it starts the random levels.
constexpr int RandomLevelsFrom = 101;

bool BossClosed(const SaveDataCom& record) {
    // Tested before the table: from `BossId` 17 on no boss opens, whatever the rows hold.
    if (record.BossId > LastBossChapter) return true;
    const ChapterItem* chapter = ChapterRowOrLast(record.BossId);
    // Without a chapter table the star requirement is unknown: the levels go on.
    return !chapter || record.GetTotalStarCount < chapter->star;
}

int DrawRandomLevel(const ContinueRule::Steps& steps, GameManager2& shared) {
    int level;
    // `randomLevel` is a toggle, not a level: 0 draws from 3..49 and sets 1, anything else draws
    // from 50..99 and sets 0.
    if (shared.randomLevel != 0) {
        shared.randomLevel = 0;
        level = eng::Random::RangeInclusive(50, 99);
    } else {
        shared.randomLevel = 1;
        level = eng::Random::RangeInclusive(3, 49);
    }
    return level == steps.remapFrom ? steps.remapTo : level;
}

} // namespace

std::string ContinueRule::NextScene(const Steps& steps, SaveDataCom& record, GameManager2& shared) {
    // The increment runs only for steps that count continues, so the others leave `InsertLevel`
    // alone.
    if (steps.fifthContinueToMain && ++shared.InsertLevel >= 5) {
        shared.InsertLevel = 0;
        return LevelContract::SceneMain;
    }
    if (!steps.bossTest || BossClosed(record)) {
        // The draw overwrites 101 with, say, 57, so `StartRandomLevel` has to keep the random
        // levels going from then on.
        if (record.CurrentLevel == RandomLevelsFrom || record.StartRandomLevel) {
            record.BoxOrKeyDic.clear();
            record.StartRandomLevel = true;
            record.CurrentLevel = DrawRandomLevel(steps, shared);
        }
        return std::to_string(record.CurrentLevel);
    }
    // Only used-up health is refilled: a boss left at 40 is met again at 40.
    if (record.LastBossHp <= 0) {
        const ChapterItem* chapter = ChapterRowOrLast(record.BossId);
        if (chapter) record.LastBossHp = chapter->blood;
    }
    return LevelContract::SceneBossStart;
}

void ContinueRule::Run(const Steps& steps) {
    GameManager2* shared = GameManager2::Instance();
    if (!shared) {
        eng::Log::ErrorOnce("ContinueRule.shared", "ContinueRule: no shared game state; the level flow stays here");
        return;
    }
    const std::string scene = NextScene(steps, SaveDataCom::Instance(), *shared);
    LoadSceneSoon(scene);
}
