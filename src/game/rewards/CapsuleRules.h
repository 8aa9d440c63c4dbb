#pragma once
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "game/rewards/RewardTypes.h"

namespace eng {
class Clock;
}
class GameManager2;
class SaveDataCom;

/// The ten results a capsule roll gives: fragments of a colour, or one whole item of that
/// colour's rarity, always of the kind being drawn.
enum class CapsuleWord { PartGreen, PartBlue, PartPurple, PartGold, PartRed, Green, Blue, Purple, Gold, Red };

/// "part_green" .. "part_red", "green" .. "red".
std::string_view WordText(CapsuleWord word);
/// Colour index 0 (green) to 4 (red); the rarity is one more.
int ColourOf(CapsuleWord word);
bool IsWhole(CapsuleWord word);

/// The five roll tables. Each maps a uniform whole number from 1 to its range onto a word.
enum class CapsuleRoll {
    Paid,         ///< single paid draw, 1 to 100
    TenOrdinary,  ///< draws 1 to 9 of a ten-draw: the paid table cut at 80, fragments only
    Free,         ///< the free draw, 1 to 100
    Pity,         ///< every twentieth single draw of a kind, 1 to 100: whole items only
    TenLast,      ///< the tenth draw of a ten-draw, 1 to 100: purple, gold or red items
};
int RollRange(CapsuleRoll roll);
/// The word of `value` (1 to the roll's range) in the roll's table.
CapsuleWord WordForRoll(CapsuleRoll roll, int value);

/// What a draw did. On a refusal nothing else is set and nothing changed.
struct CapsuleDraw {
    Refusal refusal = Refusal::None;
    /// The stored results in draw order: one for a single draw, ten for a ten-draw.
    std::vector<CapsuleWord> words;
    /// Single draws: the kind's pity counter once raised, as the screen shows it before the roll.
    int pityCount = 0;
    /// Single draws: the result came from the pity table (and a counter went back to 0).
    bool pity = false;
    /// A whole item joined the owned list: the screen sends the kind's red-point event.
    bool newItem = false;
    /// Free draws: the seconds the free-draw countdown restarts from.
    int freeDrawSeconds = 0;

    explicit operator bool() const { return refusal == Refusal::None; }
};

/// What a merge did. `Unavailable` covers too few fragments and a colour without candidates;
/// either way nothing was spent.
struct CapsuleMerge {
    Refusal refusal = Refusal::None;
    int id = 0;          ///< the whole item merged
    bool owned = false;  ///< already owned: the result panel converts it into coins
    int cost = 0;        ///< fragments spent

    explicit operator bool() const { return refusal == Refusal::None; }
};

/// The free draw's state when the capsule screen opens.
struct FreeDrawTimer {
    bool available = false;  ///< free at once (a new day against the stored time)
    int secondsLeft = 0;     ///< otherwise the countdown's start; it makes the draw free at 0 or below
};

/// The capsule draws and merges as changes of the stored record and of the last-result fields
/// of the shared state: prices, the pity counters, the roll tables, fragment amounts, the choice
/// of a whole item and the free-draw timer. The capsule screen owns one for as long as it lives
/// (it also holds the screen's draw state: the running ten-draw, the last item granted, the
/// fragment snapshot) and plays the machine, the texts and the events around each call.
///
/// Rolls come from the engine's one random source (eng::Random), tables from the held data
/// tables. Every call also reads its time from `clock`. Main thread only.
class CapsuleRules {
public:
    static constexpr int SinglePrice = 20;
    static constexpr int TenPrice = 190;
    static constexpr int PityDraw = 20;
    static constexpr int FreeDrawWaitSeconds = 30;
    static constexpr int TenDraws = 10;

    CapsuleRules(SaveDataCom& record, GameManager2& shared, const eng::Clock& clock);

    /// A ten-draw runs (from its start until its summary closes). The draw, free-draw, merge and
    /// tab handlers must do nothing meanwhile; the draws and merges here refuse with `Busy`.
    bool Busy() const;

    /// The paid single draw: 20 diamonds, the kind's pity counter raised, then the paid roll (or
    /// the pity roll at the twentieth). Refused with "Insufficient Diamond!" below 20 diamonds.
    CapsuleDraw DrawOne(CapsuleKind kind);
    /// The paid ten-draw: 190 diamonds, a snapshot of the ten pools, nine fragment draws and one
    /// purple-to-red item, all stored at once. Marks the ten-draw as running (`isTenTimes`); the
    /// screen then shows the results one by one with `NextTenDrawResult`. The pity counters are
    /// left alone.
    CapsuleDraw DrawTen(CapsuleKind kind);

    /// The free draw's state as the screen opens: available at once on a new day against
    /// `CanClickFreeTime`, otherwise the seconds until it.
    FreeDrawTimer OpenFreeDraw();
    /// The free draw's countdown reached 0: the draw is free again.
    void FreeDrawCountdownEnded() { m_canClickFree = true; }
    /// The free draw can be asked for (its video button is live).
    bool CanDrawFree() const { return m_canClickFree; }
    /// The free draw, run by the grant of its video: the next free draw 30 seconds from now, the
    /// kind's pity counter raised, then the free roll (or the pity roll). The video helper has
    /// counted the daily video task already. Refused (silently) while no free draw is available.
    CapsuleDraw DrawFree(CapsuleKind kind);

    /// Fragments a merge of rarity `raity` (1 to 5) costs, from the item table's colour rows;
    /// none when the rarity or its row does not exist.
    std::optional<int> MergeCost(CapsuleKind kind, int raity) const;
    /// The merge button of that kind and rarity is offered: the pool holds at least its cost.
    bool CanMerge(CapsuleKind kind, int raity) const;
    /// Merges fragments of rarity `raity` into a random whole item of that rarity. The pool and
    /// the candidates are checked before anything is spent. Leaves `CapsuleRewardRaity` and
    /// `CapsuleRewardCount` as they were. The screen sends the kind's red-point event and pushes
    /// the result panel.
    CapsuleMerge Merge(CapsuleKind kind, int raity);

    /// The ten-draw's display, one result per call (the first call after `DrawTen`, then one at
    /// each result panel's close): writes the last-result fields for result number
    /// `TenTimeCount` and advances it. After the tenth it ends the display (returns none, and
    /// resets the draw state); the screen then drops its mask and pushes the summary.
    std::optional<CapsuleWord> NextTenDrawResult();

    /// The ten pools as the screen's count-up last showed them.
    const std::array<int, 5>& Snapshot(CapsuleKind kind) const;
    /// A count-up of `kind` ended: its snapshot takes the present pools.
    void SnapshotPools(CapsuleKind kind);

    /// The results of the running (or last) ten-draw, in draw order.
    const std::vector<CapsuleWord>& TenDrawResults() const { return m_resultListForTenTimes; }
    /// The fragment amount of draw `index` of the running ten-draw (0 when it gave none).
    int TenDrawAmount(int index) const;
    bool GotNew() const { return m_getNew; }
    int NewId() const { return m_newId; }
    int OldId() const { return m_oldId; }

private:
    int& PityCounter(CapsuleKind kind);
    CapsuleDraw SingleDraw(CapsuleKind kind, CapsuleRoll roll);
    // Stores one result; a whole item of a rarity without candidates is stored as fragments of
    // its colour instead. Returns what was stored.
    CapsuleWord AddToSave(CapsuleKind kind, CapsuleWord word, bool& newItem);
    // Chooses and grants a whole item; false when the rarity has no candidate.
    bool GetHeroOrGun(CapsuleKind kind, int raity, bool& newItem);
    // Recalls the ten-draw's whole item for display.
    void RecallTenthItem();

    SaveDataCom& m_record;
    GameManager2& m_shared;
    const eng::Clock& m_clock;

    bool m_canClickFree = false;
    std::vector<CapsuleWord> m_resultListForTenTimes;
    std::map<int, int> m_myDictionary;  // draw index of the running ten-draw -> fragment amount
    int m_index = 0;
    bool m_getNew = false;
    int m_newId = 0;
    int m_oldId = 0;
    std::array<int, 5> m_lastHeroFragments{};
    std::array<int, 5> m_lastGunFragments{};
};
