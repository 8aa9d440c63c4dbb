#pragma once
#include <string>

class GameManager2;
class SaveDataCom;

// The main decision of the level flow: where the player goes after a won level (and from the
// rate prompt, the main menu's Play and the chapter intro's Open, each with its own steps). Every
// fifth continue of a run goes to "Main"; an open chapter boss goes to "BossStart"; past level
// 100, or once random levels have begun, a random level alternately from 3..49 and 50..99;
// otherwise the level `CurrentLevel`.
class ContinueRule {
public:
    struct Steps {
        // Counts the continue in `GameManager2.InsertLevel` and sends every fifth one to "Main".
        bool fifthContinueToMain = true;
        // Opens the boss introduction when the chapter's stars are gathered.
        bool bossTest = true;
        // A drawn random level `remapFrom` is played as `remapTo`.
        int remapFrom = 21;
        int remapTo = 25;
    };
    // The four places the rule runs from.
    static constexpr Steps Victory{true, true, 21, 25};
    static constexpr Steps RatePrompt{true, true, 21, 23};
    static constexpr Steps MainMenuPlay{false, true, 21, 22};
    static constexpr Steps ChapterOpen{false, false, 13, 14};

    // The scene to load next, writing what the rule writes on the way: `InsertLevel`,
    // `randomLevel`, and in the record `StartRandomLevel`, `BoxOrKeyDic`, `CurrentLevel` and
    // `LastBossHp`.
    static std::string NextScene(const Steps& steps, SaveDataCom& record, GameManager2& shared);
    // NextScene, then the load through the panel stack after 0.3 s (a damaged level number loads
    // "Main", the stored value unchanged). Nothing without shared state.
    static void Run(const Steps& steps);
};
