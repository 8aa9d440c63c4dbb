#pragma once
#include <string>

class GameManager2;
class SaveDataCom;

// The main menu's Play decision: the level flow's continue rule without its return to the menu
// after every fifth win, and with a drawn 21 played as 22. The chapter's boss fight when its stars
// are gathered (chapters 0 to 16, the boss's hit points refilled when none are left); past level
// 100, or once random levels have begun, a random level alternately from 3..49 and 50..99;
// otherwise the stored level.
class MainMenuPlay {
public:
    // The scene Play loads, writing on the way what the rule writes. While the game is built
    // without its boss introduction, an open boss gives way to the levels (logged once), so that
    // Play never sends the player back to the menu he pressed it on.
    static std::string NextScene(SaveDataCom& record, GameManager2& shared);
};
