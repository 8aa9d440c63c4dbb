/*
 * Tests how table assets become rows, at two levels. Instance() fetches an asset through the
 * fixture's source, keeps the loaded table until Tables::Reset, and answers a fault with null and
 * a log line. Parse takes the text directly and throws a TableError instead, which lets the later
 * tests check types and messages without touching the source. The gun cases share one valid row,
 * GunRow, and GunRowWith swaps a piece of its text to make the faulty ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/DataTable.h"
#include "game/foundation/TableError.h"
#include "TablesFixture.h"

namespace {

using TablesLoad = TablesFixture;

// The null checks use ASSERT and come first because the lines below dereference the same
// instances. A table that failed to load then ends the test with a message instead of a crash.
TEST_F(TablesLoad, ShippedTablesHaveTheRowsTheGameReads) {
    ASSERT_NE(ItemManager::Instance(), nullptr);
    ASSERT_NE(HeroItemManager::Instance(), nullptr);
    ASSERT_NE(StageItemManager::Instance(), nullptr);
    ASSERT_NE(ChapterItemManager::Instance(), nullptr);
    ASSERT_NE(storeItemManager::Instance(), nullptr);
    ASSERT_NE(EggCapsuleItemManager::Instance(), nullptr);
    ASSERT_NE(CapsuleHeroRewardItemManager::Instance(), nullptr);
    ASSERT_NE(CapsuleGunRewardItemManager::Instance(), nullptr);
    ASSERT_NE(GoldBoxItemManager::Instance(), nullptr);
    ASSERT_NE(SilverBoxItemManager::Instance(), nullptr);
    ASSERT_NE(IronBoxItemManager::Instance(), nullptr);
    ASSERT_NE(ActiveItemManager::Instance(), nullptr);
    ASSERT_NE(ActiveGunItemManager::Instance(), nullptr);

    EXPECT_EQ(ItemManager::Instance()->Count(), 15);
    EXPECT_EQ(HeroItemManager::Instance()->Count(), 16);
    EXPECT_EQ(StageItemManager::Instance()->Count(), 100);
    EXPECT_EQ(ChapterItemManager::Instance()->Count(), 18);
    EXPECT_EQ(EggCapsuleItemManager::Instance()->Count(), 5);

    // Level scene "7" reads stage row 6, chapter 0 row 0, gun 13 row 12.
    EXPECT_EQ(StageItemManager::Instance()->dataArray[6].id, 7);
    EXPECT_EQ(ChapterItemManager::Instance()->dataArray[0].id, 1);
    EXPECT_EQ(ItemManager::Instance()->RowById(13)->Id, 13);
    EXPECT_TRUE(logs.empty());
}

// The proof lies in the fixture's reads counter: two Instance() calls cost one read, and the first
// call after a reset costs a second one. Pointers wouldn't prove the reload, since a new table may
// land at the old address.
TEST_F(TablesLoad, InstanceLoadsOnceUntilReset) {
    const ItemManager* first = ItemManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ItemManager::Instance(), first);
    EXPECT_EQ(reads["DataAssets/GunItem"], 1);

    Tables::Reset();
    ASSERT_NE(ItemManager::Instance(), nullptr);
    EXPECT_EQ(reads["DataAssets/GunItem"], 2);
}

// A failed load isn't remembered, but its message is: two calls give two reads and a single log
// line. Once the asset is back, the next call loads it without a Tables::Reset.
TEST_F(TablesLoad, MissingAssetYieldsNoTableLogsOnceAndIsTriedAgain) {
    removed.insert("DataAssets/StageItem");
    EXPECT_EQ(StageItemManager::Instance(), nullptr);
    EXPECT_EQ(StageItemManager::Instance(), nullptr);
    EXPECT_EQ(reads["DataAssets/StageItem"], 2);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("DataAssets/StageItem"), std::string::npos) << logs[0];

    removed.clear();
    ASSERT_NE(StageItemManager::Instance(), nullptr);
    EXPECT_EQ(StageItemManager::Instance()->Count(), 100);
}

// The id is the text "1" where an int belongs. Instance() turns that into null plus a log line
// that names the asset, the row and the column.
TEST_F(TablesLoad, MalformedAssetIsNoTableAndTheLogNamesTheFault) {
    Replace("DataAssets/ChapterItem", R"([{"id": "1"}])");
    EXPECT_EQ(ChapterItemManager::Instance(), nullptr);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("DataAssets/ChapterItem: row 0: column \"id\""), std::string::npos) << logs[0];
}

// A complete, valid gun row. Two details matter to the tests: line is written as a whole number
// though its column is a float, and the spacing must stay as it is because GunRowWith searches for
// exact pieces of this text.
constexpr const char* GunRow =
    R"({"Id": 1, "Prefab": "Gun_A", "Name": "A", "Language": "", "PSB": "", "Raity": 1, "Fragment": 5,)"
    R"( "level2": 5, "Power": 20, "line": 1, "ca": 0, "cn": 0, "bbsize": 1.5, "bblife": 0.45, "eft": "",)"
    R"( "attack": 10, "picture": "a", "resolve": 100})";

TEST_F(TablesLoad, ColumnsTakeTheirTypesAndFloatsAcceptWholeNumbers) {
    ItemManager t = ItemManager::Parse(std::string("[") + GunRow + "]", "DataAssets/GunItem");
    ASSERT_EQ(t.Count(), 1);
    const GunItem& g = t.dataArray[0];
    EXPECT_EQ(g.Prefab, "Gun_A");
    EXPECT_EQ(g.Raity, 1);
    EXPECT_EQ(g.line, 1.0f);
    // An exact comparison works here because the parsed 0.45 is narrowed to the same float as the
    // literal.
    EXPECT_EQ(g.bblife, 0.45f);

    GoldBoxItemManager box =
        GoldBoxItemManager::Parse(R"([{"id": 1, "type": "diamond", "countList": [5, 0, 10]}])",
                                  "DataAssets/GoldBoxRewardItem");
    // The 0 in the middle is kept, and so is the order. Parse looks at types and leaves the
    // judgement of amounts to the table check.
    EXPECT_EQ(box.dataArray[0].countList, (std::vector<int>{5, 0, 10}));
}

// Replaces the first occurrence of a piece of GunRow. If the piece isn't there, the expectation
// names it, and replace then throws std::out_of_range because npos lies past the end, so a stale
// search text can't quietly yield an unchanged row.
std::string GunRowWith(const std::string& from, const std::string& to) {
    std::string row = GunRow;
    std::size_t at = row.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return row.replace(at, from.size(), to);
}

TEST_F(TablesLoad, WrongAssetsNameTheFileTheRowAndTheKey) {
    struct Case {
        const char* what;
        std::string asset;
        std::string text;
        // Pieces that must all occur in the message, in whatever order. The wording between them
        // stays free to change.
        std::vector<std::string> says;
    };
    const std::string gun = "DataAssets/GunItem";
    const std::string box = "DataAssets/GoldBoxRewardItem";
    // Rows and list entries count from 0: the faulty second gun is "row 1", and the "6" in [5,
    // "6"] is "entry 1". 3000000000 is a whole number but exceeds 2147483647, the largest 32-bit
    // int, so it needs a message of its own. Writing Resolve for resolve causes two faults at
    // once, a missing column and an unknown one, and the missing one is what must be reported.
    const std::vector<Case> cases = {
        {"int given as text", gun, "[" + std::string(GunRow) + "," + GunRowWith("\"Raity\": 1", "\"Raity\": \"3\"") + "]",
         {gun, "row 1", "column \"Raity\"", "int"}},
        {"int given as fraction", gun, "[" + GunRowWith("\"Power\": 20", "\"Power\": 2.5") + "]",
         {"row 0", "column \"Power\"", "int"}},
        {"int beyond 32 bits", gun, "[" + GunRowWith("\"Power\": 20", "\"Power\": 3000000000") + "]",
         {"row 0", "column \"Power\"", "32-bit"}},
        {"float given as text", gun, "[" + GunRowWith("\"line\": 1", "\"line\": \"1\"") + "]",
         {"row 0", "column \"line\"", "number"}},
        {"text given as number", gun, "[" + GunRowWith("\"Name\": \"A\"", "\"Name\": 7") + "]",
         {"row 0", "column \"Name\"", "text"}},
        {"missing column", gun, "[" + GunRowWith(", \"bblife\": 0.45", "") + "]",
         {gun, "row 0", "column \"bblife\"", "missing"}},
        {"misspelt column", gun, "[" + GunRowWith("\"resolve\"", "\"Resolve\"") + "]",
         {gun, "row 0", "column \"resolve\" is missing"}},
        {"extra column", gun, "[" + GunRowWith("\"resolve\": 100", "\"resolve\": 100, \"Rarity\": 2") + "]",
         {gun, "row 0", "unknown column \"Rarity\""}},
        {"list entry of the wrong type", box, R"([{"id": 1, "type": "d", "countList": [5, "6"]}])",
         {box, "row 0", "column \"countList\"", "entry 1"}},
        {"list given as number", box, R"([{"id": 1, "type": "d", "countList": 5}])",
         {box, "row 0", "column \"countList\"", "list"}},
        {"row not an object", box, "[1]", {box, "row 0", "object"}},
        {"not an array", box, R"({"id": 1})", {box, "array"}},
        {"not JSON", box, "[{", {box, "not valid JSON"}},
    };
    for (const Case& c : cases) {
        // Stays empty when Parse accepts the text, which the ASSERT_FALSE below takes as a failure
        // of the case.
        std::string message;
        try {
            // Each manager has its own static Parse, so the asset name picks which one to call.
            // The cases use just these two assets; a third would need a branch here, or it would
            // be parsed as a gold box.
            if (c.asset == gun) {
                ItemManager::Parse(c.text, c.asset);
            } else {
                GoldBoxItemManager::Parse(c.text, c.asset);
            }
        } catch (const TableError& error) {
            message = error.what();
        }
        ASSERT_FALSE(message.empty()) << c.what << ": no error";
        for (const std::string& part : c.says) {
            EXPECT_NE(message.find(part), std::string::npos) << c.what << ": \"" << message << "\" lacks " << part;
        }
    }
}

}  // namespace
