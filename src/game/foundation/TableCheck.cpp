/*
 * Loads the thirteen data tables and tests them against the limits the game relies on, collecting
 * problems instead of stopping at the first. CheckDataTables() passes one Checker through all of
 * them; a table that fails to load comes back as an empty optional, and its own tests, as well as
 * the parts of other tables' tests that need it, are skipped. Checker holds the general rules,
 * while the Check functions below it bind them to the columns of one table.
 * RequireValidDataTables() then logs the warnings and joins the errors into a single TableError.
 */
#include "game/foundation/TableCheck.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "game/foundation/DataTable.h"
#include "game/foundation/TableError.h"
#include "game/foundation/Tables.h"

namespace {

// Rows the game reads by position, not by searching.
constexpr std::size_t GunRows = 15;       // guns 1 to 12, then the rocket, the gatling and the grenade
// The last entry of HeroColourCostRows is row 15, so the table needs 16 rows for that read to stay
// inside it.
constexpr std::size_t MinHeroRows = 16;
constexpr std::size_t MinStageRows = 100;
constexpr std::size_t MinChapterRows = 18;  // chapters 0 to 16 with a boss, 17 read after the last boss
constexpr std::size_t MinStoreRows = 3;     // rows 1 and 2 are the coin packs
constexpr std::size_t CapsuleRows = 5;      // one per rarity
constexpr std::size_t MinGoldBoxRows = 4;   // diamonds, purple, gold, red fragments
constexpr std::size_t MinPlainBoxRows = 3;  // coins, blue, green fragments
constexpr int TemporaryGuns = 2;            // the gatling and the grenade close the gun table
constexpr int MaxBullets = 10;              // the level display's bullet row
constexpr int LevelsPerChapter = 10;        // the ten-point chapter strip; the chapter box ends it
constexpr int MaxStars = 3;
// The most one grant may add to a stored count: a video doubles a level's reward, and the sum
// must still be something a save holds (a 32-bit int).
constexpr int MaxGrant = std::numeric_limits<int>::max() / 2;

// The rows whose fragment cost prices a whole colour in the fragment shop and the merges.
constexpr std::array<std::size_t, 5> HeroColourCostRows{0, 3, 5, 10, 15};
// Zero-based positions, ordered green, blue, purple, gold, red; row 11 is gun 12. The largest
// entry must stay below GunRows.
constexpr std::array<std::size_t, 5> GunColourCostRows{0, 2, 6, 8, 11};

// The rules reach a column through a member pointer, so tables that spell it differently, such as
// Raity and raity, share one test. Problems are kept in the order in which the tests run.
class Checker {
public:
    std::vector<TableProblem> problems;

    template <class RowT>
    std::optional<DataTable<RowT>> Load() {
        // Only a TableError becomes a problem in the list; any other exception passes through to
        // the caller.
        try {
            return DataTable<RowT>::Load();
        } catch (const TableError& error) {
            Add(DataTable<RowT>::AssetPath(), "loads", error.what());
            return std::nullopt;
        }
    }

    // The views are copied into strings, so a problem stays valid after the texts it was built
    // from are gone.
    void Add(std::string_view table, std::string_view rule, std::string detail,
             TableProblem::Severity severity = TableProblem::Severity::Error) {
        problems.push_back({std::string(table), std::string(rule), std::move(detail), severity});
    }
    // A warning is reported like an error but does not make RequireValidDataTables() throw.
    void Warn(std::string_view table, std::string_view rule, std::string detail) {
        Add(table, rule, std::move(detail), TableProblem::Severity::Warning);
    }

    // For tables that may grow: extra rows pass, and 15 rows where 16 are needed are reported.
    template <class RowT>
    void AtLeast(const DataTable<RowT>& t, std::size_t count, std::string_view why) {
        if (t.dataArray.size() < count) {
            Add(t.AssetPath(), "row count", Rows(t) + ", at least " + std::to_string(count) + " needed (" +
                                                std::string(why) + ")");
        }
    }
    // For tables where an extra row would also do harm. The gun table is counted from its end, so
    // a sixteenth row would raise the number of guns that can be drawn from 13 to 14.
    template <class RowT>
    void Exactly(const DataTable<RowT>& t, std::size_t count, std::string_view why) {
        if (t.dataArray.size() != count) {
            Add(t.AssetPath(), "row count", Rows(t) + ", exactly " + std::to_string(count) + " needed (" +
                                                std::string(why) + ")");
        }
    }

    // Row i describes id i + 1; only the first slip is reported, the rest would follow from it.
    template <class RowT, class Id>
    void IdsInOrder(const DataTable<RowT>& t, Id id) {
        // Code that looks up an item at index id - 1, as Candidates() does, finds the right row
        // only while this holds. Ids 1, 2, 4 give "row 2 has id 4, expected 3"; gaps, duplicates
        // and a wrong start are all caught this way.
        for (std::size_t i = 0; i < t.dataArray.size(); ++i) {
            int got = t.dataArray[i].*id;
            if (got != static_cast<int>(i) + 1) {
                Add(t.AssetPath(), "ids in order",
                    "row " + std::to_string(i) + " has id " + std::to_string(got) + ", expected " +
                        std::to_string(i + 1));
                return;
            }
        }
    }

    // Calls `broken(row)` for every row and reports those for which it gives a description.
    template <class RowT, class Test>
    void EachRow(const DataTable<RowT>& t, std::string_view rule, Test broken) {
        // Row numbers in the messages are zero-based, so in a table with ordered ids "row 4" is id
        // 5. A row gives at most one problem for each rule, because the test returns a single
        // description.
        for (std::size_t i = 0; i < t.dataArray.size(); ++i) {
            if (std::optional<std::string> what = broken(t.dataArray[i])) {
                Add(t.AssetPath(), rule, "row " + std::to_string(i) + " " + *what);
            }
        }
    }

    template <class RowT, class Field>
    void Rarities(const DataTable<RowT>& t, Field raity, std::string_view column) {
        EachRow(t, "rarity 1 to 5", [&](const RowT& row) -> std::optional<std::string> {
            // The five values are the colours green to red named in MergeCosts(), and the capsule
            // table has one row for each.
            int r = row.*raity;
            if (r >= 1 && r <= 5) return std::nullopt;
            return "has " + std::string(column) + " " + std::to_string(r);
        });
    }

    // Columns whose value the game adds to (or takes from) a stored count.
    template <class RowT>
    void Amounts(const DataTable<RowT>& t, std::initializer_list<std::pair<const char*, int RowT::*>> columns) {
        EachRow(t, "amount within what a save holds", [&](const RowT& row) -> std::optional<std::string> {
            // The first column out of range ends the test of the row, so a second bad column shows
            // up only once the first is corrected.
            for (const auto& [name, member] : columns) {
                if (!WithinGrant(row.*member)) return "has " + std::string(name) + " " + std::to_string(row.*member);
            }
            return std::nullopt;
        });
    }
    // MaxGrant is 1073741823, and twice that is 2147483646, which still fits an int. Comparing
    // with both bounds, instead of taking the absolute value, also handles the smallest int, which
    // has no positive counterpart.
    static bool WithinGrant(int amount) { return amount >= -MaxGrant && amount <= MaxGrant; }
    // The whole part of a price is charged, so it must convert to an int that a save holds.
    static bool PriceWithinGrant(float price) { return price >= 0 && price <= static_cast<float>(MaxGrant); }

    template <class RowT>
    void NotEmpty(const DataTable<RowT>& t,
                  std::initializer_list<std::pair<const char*, std::string RowT::*>> columns) {
        // Only the length is tested, so a name made of spaces passes.
        EachRow(t, "names not empty", [&](const RowT& row) -> std::optional<std::string> {
            for (const auto& [name, member] : columns) {
                if ((row.*member).empty()) return "has an empty " + std::string(name);
            }
            return std::nullopt;
        });
    }

    // A merge or an upgrade of any item of a rarity should cost what the shop says that
    // colour costs; differing costs work, but the shop and the cells then disagree.
    template <class RowT>
    void MergeCosts(const DataTable<RowT>& t, int RowT::*raity, int RowT::*cost, std::string_view column,
                    const std::array<std::size_t, 5>& colourRows) {
        static constexpr std::array<const char*, 5> colours{"green", "blue", "purple", "gold", "red"};
        for (std::size_t c = 0; c < colourRows.size(); ++c) {
            // A table too short to have this row gives null and is passed over here; its row count
            // has already been reported by the caller's earlier check.
            const RowT* priced = colourRows[c] < t.dataArray.size() ? &t.dataArray[colourRows[c]] : nullptr;
            // Position c stands for rarity c + 1: for guns, purple is position 2, is priced from
            // row 6, and that row must have rarity 3.
            if (priced && priced->*raity != static_cast<int>(c) + 1) {
                Warn(t.AssetPath(), "colour cost row has its colour",
                     "the " + std::string(colours[c]) + " merge cost is read from row " +
                         std::to_string(colourRows[c]) + ", which has rarity " + std::to_string(priced->*raity));
            }
        }
        // The first row of each rarity sets the cost that later rows are compared with. Rows with
        // a rarity outside 1 to 5 match no pass and are left to Rarities().
        for (int r = 1; r <= 5; ++r) {
            // Optional because row 0 is a real position and could not double as "none yet".
            std::optional<std::size_t> first;
            for (std::size_t i = 0; i < t.dataArray.size(); ++i) {
                const RowT& row = t.dataArray[i];
                if (row.*raity != r) continue;
                if (!first) {
                    first = i;
                } else if (row.*cost != t.dataArray[*first].*cost) {
                    Warn(t.AssetPath(), "merge costs agree within a rarity",
                         "rarity " + std::to_string(r) + ": row " + std::to_string(i) + " has " +
                             std::string(column) + " " + std::to_string(row.*cost) + ", row " +
                             std::to_string(*first) + " has " + std::to_string(t.dataArray[*first].*cost));
                    // One warning per rarity is enough: costs 20, 20, 30, 40 report only the row
                    // with 30.
                    break;
                }
            }
        }
    }

    // Every rarity must have a candidate, each candidate must be an item the player can hold,
    // and its rarity should be that item's.
    template <class CandidateT, class ItemT>
    void Candidates(const DataTable<CandidateT>& t, const std::optional<DataTable<ItemT>>& items,
                    int ItemT::*itemRaity, int collectable, std::string_view kind, std::string_view kinds) {
        Rarities(t, &CandidateT::Raity, "Raity");
        // A separate pass over the rarities is needed because a missing rarity has no row of its
        // own that EachRow() could report.
        for (int r = 1; r <= 5; ++r) {
            bool found = false;
            for (const CandidateT& row : t.dataArray) found = found || row.Raity == r;
            if (!found) {
                Add(t.AssetPath(), "candidate for every rarity",
                    "no " + std::string(kind) + " of rarity " + std::to_string(r));
            }
        }
        // Without the item table `collectable` arrives as 0, and every candidate would be reported
        // as one that cannot be drawn.
        if (!items) return;
        // `collectable` can be smaller than the item table: gun 14 exists, but with 15 guns only 1
        // to 13 may be drawn.
        EachRow(t, "candidate is a collectable item", [&](const CandidateT& row) -> std::optional<std::string> {
            if (row.Id >= 1 && row.Id <= collectable) return std::nullopt;
            return "has Id " + std::to_string(row.Id) + "; " + std::string(kinds) + " 1 to " +
                   std::to_string(collectable) + " can be drawn";
        });
        for (std::size_t i = 0; i < t.dataArray.size(); ++i) {
            const CandidateT& row = t.dataArray[i];
            // Keeps the index below inside the item table. An id that exists but cannot be drawn
            // still has its rarity compared, so one row can give both an error and a warning.
            if (row.Id < 1 || row.Id > items->Count()) continue;
            int itemRarity = items->dataArray[static_cast<std::size_t>(row.Id - 1)].*itemRaity;
            if (itemRarity != row.Raity) {
                Warn(t.AssetPath(), "candidate rarity matches its item",
                     "row " + std::to_string(i) + " offers " + std::string(kind) + " " + std::to_string(row.Id) +
                         " as rarity " + std::to_string(row.Raity) + ", the item has rarity " +
                         std::to_string(itemRarity));
            }
        }
    }

    template <class BoxT>
    void Box(const DataTable<BoxT>& t, std::size_t minRows, std::string_view why) {
        AtLeast(t, minRows, why);
        IdsInOrder(t, &BoxT::id);
        EachRow(t, "countList not empty", [](const BoxT& row) -> std::optional<std::string> {
            if (!row.countList.empty()) return std::nullopt;
            return std::string("has an empty countList");
        });
        // An entry of 0 pays the first entry instead, so only the first must pay something.
        EachRow(t, "countList amounts", [](const BoxT& row) -> std::optional<std::string> {
            // The rule above has already reported an empty list, and front() must not be called on
            // one.
            if (row.countList.empty()) return std::nullopt;
            // The list 5, 0, 3 passes, 0, 5 is reported for its start, and 5, -1 for its negative
            // entry.
            if (row.countList.front() <= 0) return "starts with " + std::to_string(row.countList.front());
            for (int amount : row.countList) {
                if (amount < 0) return "has the amount " + std::to_string(amount);
            }
            return std::nullopt;
        });
        // Amounts() takes single int columns, so the entries of a list need their own loop. An
        // empty list passes here.
        EachRow(t, "amount within what a save holds", [](const BoxT& row) -> std::optional<std::string> {
            for (int amount : row.countList) {
                if (!WithinGrant(amount)) return "has the amount " + std::to_string(amount);
            }
            return std::nullopt;
        });
    }

    template <class OfferT, class ItemT>
    void Offers(const DataTable<OfferT>& t, const std::optional<DataTable<ItemT>>& items, std::string_view kinds) {
        IdsInOrder(t, &OfferT::id);
        // Fewer offers than items are accepted. When the item table did not load, only this
        // comparison is dropped and the price rules still run.
        if (items && t.dataArray.size() > items->dataArray.size()) {
            Add(t.AssetPath(), "row count",
                Rows(t) + " for " + std::to_string(items->dataArray.size()) + " " + std::string(kinds));
        }
        EachRow(t, "offer has a price", [](const OfferT& row) -> std::optional<std::string> {
            // Rows with any other buytype are not held to the minimum price. For types 1 and 2 a
            // price of 0.5 is reported, since its whole part is 0.
            if ((row.buytype != 1 && row.buytype != 2) || row.price >= 1) return std::nullopt;
            return "is offered (buytype " + std::to_string(row.buytype) + ") for " + std::to_string(row.price);
        });
        // This covers all rows, whatever their buytype. A negative price fails, and so does NaN,
        // because it compares false with both bounds.
        EachRow(t, "amount within what a save holds", [](const OfferT& row) -> std::optional<std::string> {
            return PriceWithinGrant(row.price) ? std::nullopt : std::optional("has price " + std::to_string(row.price));
        });
    }

private:
    template <class RowT>
    static std::string Rows(const DataTable<RowT>& t) {
        return "has " + std::to_string(t.dataArray.size()) + " rows";
    }
};

void CheckGuns(Checker& c, const DataTable<GunItem>& t) {
    // The exact count matters at both ends: the colour costs are read from fixed rows, and the
    // last two guns are left out of the list and the draws.
    c.Exactly(t, GunRows, "guns 1 to 15; the gun list shows all but the last two");
    c.IdsInOrder(t, &GunItem::Id);
    c.Rarities(t, &GunItem::Raity, "Raity");
    c.NotEmpty(t, {{"Prefab", &GunItem::Prefab}, {"Name", &GunItem::Name}, {"picture", &GunItem::picture}});
    // Amounts() lets zero and negative values through, so a cost that takes nothing, or would give
    // fragments back, has to be caught here.
    c.EachRow(t, "fragment cost above 0", [](const GunItem& row) -> std::optional<std::string> {
        if (row.Fragment > 0) return std::nullopt;
        return "has Fragment " + std::to_string(row.Fragment);
    });
    c.MergeCosts(t, &GunItem::Raity, &GunItem::Fragment, "Fragment", GunColourCostRows);
    c.Amounts(t, {{"Fragment", &GunItem::Fragment}, {"resolve", &GunItem::resolve}});
}

void CheckHeroes(Checker& c, const DataTable<HeroItem>& t) {
    c.AtLeast(t, MinHeroRows, "heroes 1 to 16; the merge costs read row 15");
    c.IdsInOrder(t, &HeroItem::id);
    c.Rarities(t, &HeroItem::raity, "raity");
    c.NotEmpty(t, {{"prefab", &HeroItem::prefab}, {"name", &HeroItem::name}, {"picture", &HeroItem::picture}});
    c.EachRow(t, "fragment cost above 0", [](const HeroItem& row) -> std::optional<std::string> {
        if (row.fragment > 0) return std::nullopt;
        return "has fragment " + std::to_string(row.fragment);
    });
    // Runs after the row count and rarity rules, which report the short table or bad rarity that
    // this comparison passes over.
    c.MergeCosts(t, &HeroItem::raity, &HeroItem::fragment, "fragment", HeroColourCostRows);
    c.Amounts(t, {{"fragment", &HeroItem::fragment}, {"resolve", &HeroItem::resolve}});
}

void CheckStages(Checker& c, const DataTable<StageItem>& t) {
    c.AtLeast(t, MinStageRows, "levels 1 to 100");
    c.IdsInOrder(t, &StageItem::id);
    // The upper bound is what the bullet row of the level display can hold; a level with 0 bullets
    // could not be played.
    c.EachRow(t, "bullet 1 to 10", [](const StageItem& row) -> std::optional<std::string> {
        if (row.bullet >= 1 && row.bullet <= MaxBullets) return std::nullopt;
        return "has bullet " + std::to_string(row.bullet);
    });
    c.EachRow(t, "star thresholds within bullets", [](const StageItem& row) -> std::optional<std::string> {
        // Equal values are allowed. With 5 bullets, star2 = 2 and star3 = 3 pass, while star3 = 6
        // is reported because it exceeds the bullets of the level.
        if (0 <= row.star2 && row.star2 <= row.star3 && row.star3 <= row.bullet) return std::nullopt;
        return "has star2 " + std::to_string(row.star2) + ", star3 " + std::to_string(row.star3) + ", bullet " +
               std::to_string(row.bullet) + "; 0 <= star2 <= star3 <= bullet needed";
    });
    // Needed beside Amounts(), whose range reaches down to -MaxGrant and would accept a reward
    // that takes coins away.
    c.EachRow(t, "rewards not negative", [](const StageItem& row) -> std::optional<std::string> {
        if (row.coin >= 0 && row.diamond >= 0) return std::nullopt;
        return "pays coin " + std::to_string(row.coin) + ", diamond " + std::to_string(row.diamond);
    });
    c.Amounts(t, {{"coin", &StageItem::coin}, {"diamond", &StageItem::diamond}});
}

void CheckChapters(Checker& c, const DataTable<ChapterItem>& t, const std::optional<DataTable<HeroItem>>& heroes) {
    c.AtLeast(t, MinChapterRows, "chapters 0 to 16 and the row read after the last boss");
    c.IdsInOrder(t, &ChapterItem::id);
    c.NotEmpty(t, {{"theme", &ChapterItem::theme}, {"tile", &ChapterItem::tile}});
    c.EachRow(t, "star above 0", [](const ChapterItem& row) -> std::optional<std::string> {
        if (row.star > 0) return std::nullopt;
        return "has star " + std::to_string(row.star);
    });
    // The boss should open within the chapter's own ten levels for a player who earns them.
    c.EachRow(t, "star reachable in a chapter", [](const ChapterItem& row) -> std::optional<std::string> {
        // Ten levels of three stars give 30, so star 30 passes and 31 is reported.
        if (row.star <= LevelsPerChapter * MaxStars) return std::nullopt;
        return "has star " + std::to_string(row.star) + ", more than " + std::to_string(LevelsPerChapter) +
               " levels can give";
    });
    c.EachRow(t, "blood above 0", [](const ChapterItem& row) -> std::optional<std::string> {
        if (row.blood > 0) return std::nullopt;
        return "has blood " + std::to_string(row.blood);
    });
    // The chapter screens index their box sprites (gold, silver, iron) by this value.
    c.EachRow(t, "box kind 0 to 2", [](const ChapterItem& row) -> std::optional<std::string> {
        if (row.box >= 0 && row.box <= 2) return std::nullopt;
        return "has box " + std::to_string(row.box);
    });
    // As with the stage rewards, the sign is tested here because Amounts() accepts negative
    // values.
    c.EachRow(t, "rewards not negative", [](const ChapterItem& row) -> std::optional<std::string> {
        if (row.coin >= 0 && row.boxcount >= 0) return std::nullopt;
        return "pays coin " + std::to_string(row.coin) + ", boxcount " + std::to_string(row.boxcount);
    });
    c.Amounts(t, {{"coin", &ChapterItem::coin}, {"boxcount", &ChapterItem::boxcount}, {"star", &ChapterItem::star}});
    // Only the boss rule needs the hero table, so it comes last and the chapter's other rules run
    // even when the heroes did not load.
    if (!heroes) return;
    c.EachRow(t, "boss is a hero", [&](const ChapterItem& row) -> std::optional<std::string> {
        // Any hero may be a boss, so the limit follows the actual size of the hero table and not
        // MinHeroRows.
        if (row.boss >= 1 && row.boss <= heroes->Count()) return std::nullopt;
        return "has boss " + std::to_string(row.boss) + ", the hero table has " + std::to_string(heroes->Count());
    });
}

void CheckStore(Checker& c, const DataTable<storeItem>& t) {
    c.Amounts(t, {{"coin", &storeItem::coin}});
    // The price is a float, which the int columns of Amounts() cannot take. NaN is reported too,
    // as it fails both comparisons.
    c.EachRow(t, "amount within what a save holds", [](const storeItem& row) -> std::optional<std::string> {
        return Checker::PriceWithinGrant(row.price) ? std::nullopt
                                                    : std::optional("has price " + std::to_string(row.price));
    });
    c.AtLeast(t, MinStoreRows, "rows 1 and 2 are the coin packs");
    c.IdsInOrder(t, &storeItem::Id);
    // Starts at 1 because row 0 is not a coin pack. The second bound keeps a short table, already
    // reported above, from being read past its end.
    for (std::size_t i = 1; i < MinStoreRows && i < t.dataArray.size(); ++i) {
        const storeItem& row = t.dataArray[i];
        // The whole part of the price is charged, so a price below 1 would give coins away.
        if (row.coin <= 0 || row.price < 1) {
            c.Add(t.AssetPath(), "coin pack sells coins for diamonds",
                  "row " + std::to_string(i) + " sells " + std::to_string(row.coin) + " coins for " +
                      std::to_string(row.price));
        }
    }
}

void CheckCapsules(Checker& c, const DataTable<EggCapsuleItem>& t) {
    c.Amounts(t, {{"MinValue", &EggCapsuleItem::MinValue}, {"MaxValue", &EggCapsuleItem::MaxValue}});
    c.Exactly(t, CapsuleRows, "one row per rarity, 1 to 5");
    c.EachRow(t, "fragment amounts", [](const EggCapsuleItem& row) -> std::optional<std::string> {
        // Equal bounds are allowed and mean a fixed amount: 3 and 3 pass, 5 and 3 are reported,
        // and so is 0 as the lower bound.
        if (0 < row.MinValue && row.MinValue <= row.MaxValue) return std::nullopt;
        return "has MinValue " + std::to_string(row.MinValue) + ", MaxValue " + std::to_string(row.MaxValue) +
               "; 0 < MinValue <= MaxValue needed";
    });
}

}  // namespace

std::string TableProblem::ToString() const {
    // Errors carry no prefix, since RequireValidDataTables() lists them under a heading that
    // already calls them errors.
    std::string text = severity == Severity::Warning ? "warning: " : "";
    return text + table + ": " + rule + ": " + detail;
}

std::vector<TableProblem> CheckDataTables() {
    Checker c;
    // All tables are loaded before the first test because chapters, candidates and offers are also
    // compared with the hero or gun table. Load failures therefore stand at the front of the list.
    auto guns = c.Load<GunItem>();
    auto heroes = c.Load<HeroItem>();
    auto stages = c.Load<StageItem>();
    auto chapters = c.Load<ChapterItem>();
    auto store = c.Load<storeItem>();
    auto capsules = c.Load<EggCapsuleItem>();
    auto heroCandidates = c.Load<CapsuleHeroRewardItem>();
    auto gunCandidates = c.Load<CapsuleGunRewardItem>();
    auto gold = c.Load<GoldBoxItem>();
    auto silver = c.Load<SilverBoxItem>();
    auto iron = c.Load<IronBoxItem>();
    auto heroOffers = c.Load<ActiveItem>();
    auto gunOffers = c.Load<ActiveGunItem>();

    if (guns) CheckGuns(c, *guns);
    if (heroes) CheckHeroes(c, *heroes);
    if (stages) CheckStages(c, *stages);
    if (chapters) CheckChapters(c, *chapters, heroes);
    if (store) CheckStore(c, *store);
    if (capsules) CheckCapsules(c, *capsules);
    if (heroCandidates) {
        // Every hero can be drawn, so the limit is the full table. The 0 for a missing table is
        // never compared, as Candidates() returns before using it.
        c.Candidates(*heroCandidates, heroes, &HeroItem::raity, heroes ? heroes->Count() : 0, "hero", "heroes");
    }
    if (gunCandidates) {
        // With the required 15 rows this gives 13: the rocket can be drawn, the gatling and the
        // grenade cannot.
        c.Candidates(*gunCandidates, guns, &GunItem::Raity, guns ? guns->Count() - TemporaryGuns : 0, "gun", "guns");
    }
    if (gold) c.Box(*gold, MinGoldBoxRows, "diamonds, purple, gold and red fragments");
    if (silver) c.Box(*silver, MinPlainBoxRows, "coins, blue and green fragments");
    if (iron) c.Box(*iron, MinPlainBoxRows, "coins, blue and green fragments");
    if (heroOffers) c.Offers(*heroOffers, heroes, "heroes");
    if (gunOffers) c.Offers(*gunOffers, guns, "guns");
    // The list is a member of a local object, which a plain return would copy; the explicit move
    // avoids that.
    return std::move(c.problems);
}

void RequireValidDataTables() {
    std::ostringstream errors;
    int errorCount = 0;
    for (const TableProblem& problem : CheckDataTables()) {
        if (problem.severity == TableProblem::Severity::Warning) {
            // Warnings are logged as they are met, so they appear in the log even when the errors
            // make this function throw.
            Tables::Log(problem.ToString());
        } else {
            // The line break comes before each problem, so the errors start on a fresh line below
            // the heading and the message has no trailing break.
            errors << '\n' << problem.ToString();
            ++errorCount;
        }
    }
    // Throwing waits until the whole list has been read, so one exception names all the errors;
    // warnings alone let the caller go on.
    if (errorCount > 0) {
        throw TableError("the data tables have " + std::to_string(errorCount) + " errors:" + errors.str());
    }
}
