/*
 * Tests access to the game's data tables at and beyond their edges. Row takes an index from 0 and
 * RowById an id from 1, and the lookup helpers add their own answer when there is no such row. A
 * bad index gives no row and one log line for each pair of table and index, however often it is
 * asked for. The fixture collects these lines and lets a test remove a table or replace its
 * content.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "game/foundation/DataTable.h"
#include "game/foundation/TableLookups.h"
#include "TablesFixture.h"

namespace {

using TablesAccess = TablesFixture;

TEST_F(TablesAccess, RowAtTheEdgesAndEachBadIndexLoggedOnce) {
    const ItemManager* guns = ItemManager::Instance();
    ASSERT_NE(guns, nullptr);
    const long long last = guns->Count() - 1;
    // The second pass repeats the same requests and must add no further log lines.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(guns->Row(-1), nullptr);
        ASSERT_NE(guns->Row(0), nullptr);
        EXPECT_EQ(guns->Row(0)->Id, 1);
        ASSERT_NE(guns->Row(last), nullptr);
        EXPECT_EQ(guns->Row(last)->Id, 15);
        EXPECT_EQ(guns->Row(last + 1), nullptr);
        EXPECT_EQ(guns->RowById(0), nullptr);
        // Id minus one would be -2147483649, which does not fit in a 32-bit int. It counts as a
        // bad index of its own and accounts for the third line.
        EXPECT_EQ(guns->RowById(std::numeric_limits<int>::min()), nullptr);
    }
    // -1 is asked for both as a row and as id 0: one pair, one line.
    EXPECT_EQ(std::set<std::string>(logs.begin(), logs.end()).size(), logs.size());
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0], "DataAssets/GunItem: no row -1 (the table has 15 rows)");
    EXPECT_EQ(logs[1], "DataAssets/GunItem: no row 15 (the table has 15 rows)");

    // The same index of another table is another pair.
    EXPECT_EQ(HeroItemManager::Instance()->Row(-1), nullptr);
    EXPECT_EQ(logs.size(), 4u);
}

TEST_F(TablesAccess, FallbacksAtTheEdges) {
    struct Case {
        const char* what;
        int arg;
        int expectedId;  // 0: no row
    };
    // The argument is a row index, so the id is one higher: 16 gives id 17. Values outside are
    // moved to the nearest end, -1 to the first row and 18 or more to the last.
    const Case chapters[] = {{"below", -1, 1}, {"first", 0, 1}, {"last boss", 16, 17},
                             {"after the last boss", 17, 18}, {"beyond", 18, 18}, {"far beyond", 1000, 18}};
    // Heroes and guns are asked for by id, so id 17 looks for row 16. An unknown hero becomes 3
    // and an unknown gun 1, the same ids that a new player's save record starts with.
    const Case heroes[] = {{"id 0", 0, 3}, {"first", 1, 1}, {"last", 16, 16}, {"beyond", 17, 3}, {"negative", -1, 3}};
    const Case guns[] = {{"id 0", 0, 1}, {"rocket", 13, 13}, {"last", 15, 15}, {"beyond", 16, 1}};
    // Stages have no substitute: level 0 and level 101 give no row, which the check below turns
    // into id 0.
    const Case stages[] = {{"level 0", 0, 0}, {"first", 1, 1}, {"last", 100, 100}, {"after level 100", 101, 0}};

    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : chapters) {
            const ChapterItem* row = ChapterRowOrLast(c.arg);
            ASSERT_NE(row, nullptr) << c.what;
            EXPECT_EQ(row->id, c.expectedId) << "chapter " << c.what;
        }
        for (const Case& c : heroes) {
            const HeroItem* row = HeroRowOrFallback(c.arg);
            ASSERT_NE(row, nullptr) << c.what;
            EXPECT_EQ(row->id, c.expectedId) << "hero " << c.what;
        }
        for (const Case& c : guns) {
            const GunItem* row = GunRowOrFallback(c.arg);
            ASSERT_NE(row, nullptr) << c.what;
            EXPECT_EQ(row->Id, c.expectedId) << "gun " << c.what;
        }
        for (const Case& c : stages) {
            const StageItem* row = StageRowOrNone(c.arg);
            EXPECT_EQ(row ? row->id : 0, c.expectedId) << "stage " << c.what;
        }
    }
    // Bad pairs: chapter -1, 18, 1000; hero -1, 16, -2; gun -1, 15; stage -1, 100.
    EXPECT_EQ(logs.size(), 10u);
    EXPECT_EQ(std::set<std::string>(logs.begin(), logs.end()).size(), logs.size());
}

TEST_F(TablesAccess, FallbacksWithoutTheirTableOrFallbackRowGiveNoRow) {
    removed.insert("DataAssets/ChapterItem");
    removed.insert("DataAssets/StageItem");
    // An empty table exists but has no row to fall back on, so the result must be null just as for
    // a removed table.
    Replace("DataAssets/HeroItem", "[]");
    Replace("DataAssets/GunItem", "[]");
    EXPECT_EQ(ChapterRowOrLast(0), nullptr);
    EXPECT_EQ(StageRowOrNone(1), nullptr);
    EXPECT_EQ(HeroRowOrFallback(1), nullptr);
    EXPECT_EQ(GunRowOrFallback(1), nullptr);

    Replace("DataAssets/ChapterItem", "[]");
    // With no rows there is no last chapter either, so index 5 has nothing to be moved to.
    EXPECT_EQ(ChapterRowOrLast(5), nullptr);
}

}  // namespace
