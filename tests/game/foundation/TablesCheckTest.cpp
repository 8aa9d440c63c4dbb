/*
 * Tests the validation of the game's data tables, first as shipped and then with faults put in.
 * Edit and Text build replacement JSON, which Replace puts in the place of an asset, and
 * CheckDataTables then returns its findings as TableProblem values. The long case list expects
 * each fault to be reported under its own table and rule, with no error elsewhere.
 * RequireValidDataTables is tested for what it adds: errors become one TableError, and warnings go
 * to the log. The replaced, removed and logs members belong to the fixture, so a test that makes
 * several changes has to mind what is still in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/TableCheck.h"
#include "game/foundation/TableError.h"
#include "TablesFixture.h"

namespace {

using Json = nlohmann::json;
using Severity = TableProblem::Severity;
using TablesCheck = TablesFixture;

// Each problem goes on a line of its own, and an empty list gives a word, so a failure message
// shows plainly that nothing was reported.
std::string Describe(const std::vector<TableProblem>& problems) {
    std::string text;
    for (const TableProblem& p : problems) text += "\n  " + p.ToString();
    return text.empty() ? " none" : text;
}

// This is the baseline for the broken cases: if the shipped tables had problems of their own,
// those would turn up in each case as well. The empty log shows that there are no warnings either,
// since they would not make RequireValidDataTables throw.
TEST_F(TablesCheck, ShippedTablesPassWithoutWarnings) {
    std::vector<TableProblem> problems = CheckDataTables();
    EXPECT_TRUE(problems.empty()) << Describe(problems);
    EXPECT_NO_THROW(RequireValidDataTables());
    EXPECT_TRUE(logs.empty());
}

// One fault and the report it must cause. The asset is both the table that gets replaced and the
// one the problem must name. A null text means that the asset is taken away altogether. Severity
// is Error unless a case says otherwise, because a warning marks a table that the game still
// accepts.
struct BrokenCase {
    const char* what;
    const char* asset;
    std::function<std::string()> text;
    const char* rule;
    Severity severity = Severity::Error;
    const char* detail = "";  // a part of the detail, when it matters
};

// The shipped asset with one change.
std::function<std::string()> Edit(std::string asset, std::function<void(Json&)> change) {
    // The work is put off until the returned function is called, so building the case list parses
    // nothing. The captures are copies because the function outlives the parameters of Edit. Rows
    // are changed as JSON, not as structs, which lets a case drop a column or store a value of the
    // wrong size.
    return [asset, change] {
        Json rows = Json::parse(TablesFixture::Shipped(asset));
        change(rows);
        return rows.dump();
    };
}

// Gives a whole table as it stands, in the same form as Edit, for cases where writing a few rows
// is clearer than changing the shipped ones.
std::function<std::string()> Text(std::string text) {
    return [text] { return text; };
}

// Row numbers in the details count from 0 and ids from 1: after the gun ids are swapped, t[3] is
// reported as "row 3 has id 5".
TEST_F(TablesCheck, BrokenTablesNameTheTableAndTheRule) {
    // A case must break only the rule it names, so some change several columns. With bullet at 0,
    // star3 and star2 drop to 0 too, or they would exceed the bullets and break the star rule as
    // well. Limits are tested close to the edge where there is one: ten levels of three stars give
    // 30, so 31 is unreachable. Payouts are judged after doubling: 1500000000 diamonds fit an int,
    // but twice that, 3000000000, is above 2147483647.
    const std::vector<BrokenCase> cases = {
        {"a stage row short", "DataAssets/StageItem", Edit("DataAssets/StageItem", [](Json& t) { t.erase(99); }),
         "row count"},
        {"a sixteenth gun", "DataAssets/GunItem",
         Edit("DataAssets/GunItem", [](Json& t) { t.push_back(t[14]); t[15]["Id"] = 16; }), "row count"},
        {"no row after the last boss", "DataAssets/ChapterItem",
         Edit("DataAssets/ChapterItem", [](Json& t) { t.erase(17); }), "row count"},
        {"gun ids swapped", "DataAssets/GunItem",
         Edit("DataAssets/GunItem", [](Json& t) { t[3]["Id"] = 5; t[4]["Id"] = 4; }), "ids in order",
         Severity::Error, "row 3 has id 5"},
        {"eleven bullets", "DataAssets/StageItem",
         Edit("DataAssets/StageItem", [](Json& t) { t[5]["bullet"] = 11; t[5]["star3"] = 2; }), "bullet 1 to 10",
         Severity::Error, "row 5"},
        {"no bullets", "DataAssets/StageItem",
         Edit("DataAssets/StageItem", [](Json& t) { t[0]["bullet"] = 0; t[0]["star3"] = 0; t[0]["star2"] = 0; }),
         "bullet 1 to 10"},
        {"three stars need more bullets than there are", "DataAssets/StageItem",
         Edit("DataAssets/StageItem", [](Json& t) { t[2]["star3"] = t[2]["bullet"].get<int>() + 1; }),
         "star thresholds within bullets"},
        {"a boss for free", "DataAssets/ChapterItem", Edit("DataAssets/ChapterItem", [](Json& t) { t[4]["star"] = 0; }),
         "star above 0", Severity::Error, "row 4"},
        {"more stars than ten levels give", "DataAssets/ChapterItem",
         Edit("DataAssets/ChapterItem", [](Json& t) { t[2]["star"] = 31; }), "star reachable in a chapter"},
        {"a boss without hit points", "DataAssets/ChapterItem",
         Edit("DataAssets/ChapterItem", [](Json& t) { t[16]["blood"] = 0; }), "blood above 0"},
        {"a fourth box kind", "DataAssets/ChapterItem",
         Edit("DataAssets/ChapterItem", [](Json& t) { t[1]["box"] = 3; }), "box kind 0 to 2"},
        {"a boss who is no hero", "DataAssets/ChapterItem",
         Edit("DataAssets/ChapterItem", [](Json& t) { t[7]["boss"] = 17; }), "boss is a hero"},
        {"a red-less hero capsule", "DataAssets/CapsuleHeroRewardItem",
         Text(R"([{"Name": "a", "Id": 1, "Raity": 1}, {"Name": "b", "Id": 4, "Raity": 2},)"
              R"( {"Name": "c", "Id": 6, "Raity": 3}, {"Name": "d", "Id": 11, "Raity": 4}])"),
         "candidate for every rarity", Severity::Error, "rarity 5"},
        {"an empty gun capsule", "DataAssets/CapsuleGunRewardItem", Text("[]"), "candidate for every rarity"},
        {"the gatling from a capsule", "DataAssets/CapsuleGunRewardItem",
         Edit("DataAssets/CapsuleGunRewardItem",
              [](Json& t) { t.push_back({{"Name", "Hailstorm"}, {"Id", 14}, {"Raity", 5}}); }),
         "candidate is a collectable item"},
        {"a candidate of the wrong colour", "DataAssets/CapsuleHeroRewardItem",
         Edit("DataAssets/CapsuleHeroRewardItem", [](Json& t) { t.push_back({{"Name", "x"}, {"Id", 16}, {"Raity", 1}}); }),
         "candidate rarity matches its item", Severity::Warning},
        {"four capsule colours", "DataAssets/EggCapsuleItem",
         Edit("DataAssets/EggCapsuleItem", [](Json& t) { t.erase(4); }), "row count"},
        {"an empty fragment range", "DataAssets/EggCapsuleItem",
         Edit("DataAssets/EggCapsuleItem", [](Json& t) { t[1]["MinValue"] = 400; t[1]["MaxValue"] = 300; }),
         "fragment amounts"},
        {"a gold box without red fragments", "DataAssets/GoldBoxRewardItem",
         Text(R"([{"id": 1, "type": "diamond", "countList": [10]}, {"id": 2, "type": "purple", "countList": [50]},)"
              R"( {"id": 3, "type": "gold", "countList": [40]}])"),
         "row count"},
        {"a silver box without green fragments", "DataAssets/SilverBoxRewardItem",
         Text(R"([{"id": 1, "type": "coin", "countList": [100]}, {"id": 2, "type": "blue", "countList": [50]}])"),
         "row count"},
        {"an empty countList", "DataAssets/SilverBoxRewardItem",
         Edit("DataAssets/SilverBoxRewardItem", [](Json& t) { t[2]["countList"] = Json::array(); }),
         "countList not empty", Severity::Error, "row 2"},
        {"an iron box that pays nothing", "DataAssets/IronBoxRewardItem",
         Edit("DataAssets/IronBoxRewardItem", [](Json& t) { t[0]["countList"] = {0, 100}; }), "countList amounts"},
        {"gun offers out of order", "DataAssets/ActiveGunItem",
         Edit("DataAssets/ActiveGunItem", [](Json& t) { std::swap(t[1], t[2]); }), "ids in order"},
        {"an offer for a seventeenth hero", "DataAssets/ActiveItem",
         Edit("DataAssets/ActiveItem",
              [](Json& t) { t.push_back(t[15]); t[16]["id"] = 17; }), "row count"},
        {"an offer for nothing", "DataAssets/ActiveItem",
         Edit("DataAssets/ActiveItem", [](Json& t) { t[0]["price"] = 0.0; }), "offer has a price"},
        {"one coin pack", "DataAssets/StoreItem", Edit("DataAssets/StoreItem", [](Json& t) { t.erase(2); }),
         "row count"},
        {"coins for less than a diamond", "DataAssets/StoreItem",
         Edit("DataAssets/StoreItem", [](Json& t) { t[1]["price"] = 0.5; }), "coin pack sells coins for diamonds"},
        {"a rarity of six", "DataAssets/HeroItem", Edit("DataAssets/HeroItem", [](Json& t) { t[8]["raity"] = 6; }),
         "rarity 1 to 5"},
        {"a free gun", "DataAssets/GunItem", Edit("DataAssets/GunItem", [](Json& t) { t[1]["Fragment"] = 0; }),
         "fragment cost above 0"},
        {"a nameless hero", "DataAssets/HeroItem", Edit("DataAssets/HeroItem", [](Json& t) { t[4]["name"] = ""; }),
         "names not empty"},
        {"one purple hero dearer", "DataAssets/HeroItem",
         Edit("DataAssets/HeroItem", [](Json& t) { t[7]["fragment"] = 1100; }), "merge costs agree within a rarity",
         Severity::Warning, "rarity 3"},
        {"the blue price read from a green gun", "DataAssets/GunItem",
         Edit("DataAssets/GunItem", [](Json& t) { t[2]["Raity"] = 1; t[2]["Fragment"] = 500; }),
         "colour cost row has its colour", Severity::Warning, "blue"},
        {"a column missing", "DataAssets/GunItem",
         Edit("DataAssets/GunItem", [](Json& t) { t[4].erase("attack"); }), "loads", Severity::Error,
         "row 4: column \"attack\""},
        {"no asset", "DataAssets/IronBoxRewardItem", nullptr, "loads", Severity::Error, "not found"},
        // Amounts that the game adds to the stored counts: doubled by a video they must still fit.
        {"a stage paying every coin there is", "DataAssets/StageItem",
         Edit("DataAssets/StageItem", [](Json& t) { t[0]["coin"] = 2147483647; }), "amount within what a save holds",
         Severity::Error, "row 0 has coin 2147483647"},
        {"a stage paying a billion and a half diamonds", "DataAssets/StageItem",
         Edit("DataAssets/StageItem", [](Json& t) { t[9]["diamond"] = 1500000000; }), "amount within what a save holds"},
        {"a boss paying too many coins", "DataAssets/ChapterItem",
         Edit("DataAssets/ChapterItem", [](Json& t) { t[3]["coin"] = 2000000000; }), "amount within what a save holds"},
        {"a boss paying too many boxes", "DataAssets/ChapterItem",
         Edit("DataAssets/ChapterItem", [](Json& t) { t[3]["boxcount"] = 2000000000; }), "amount within what a save holds"},
        {"a coin pack too large", "DataAssets/StoreItem",
         Edit("DataAssets/StoreItem", [](Json& t) { t[2]["coin"] = 2000000000; }), "amount within what a save holds"},
        {"a capsule of too many fragments", "DataAssets/EggCapsuleItem",
         Edit("DataAssets/EggCapsuleItem", [](Json& t) { t[4]["MaxValue"] = 2000000000; }), "amount within what a save holds"},
        {"a box of too many coins", "DataAssets/SilverBoxRewardItem",
         Edit("DataAssets/SilverBoxRewardItem", [](Json& t) { t[0]["countList"].push_back(2000000000); }),
         "amount within what a save holds"},
        {"a duplicate gun worth too much", "DataAssets/GunItem",
         Edit("DataAssets/GunItem", [](Json& t) { t[5]["resolve"] = 2000000000; }), "amount within what a save holds"},
        {"an offer dearer than a save holds", "DataAssets/ActiveGunItem",
         Edit("DataAssets/ActiveGunItem", [](Json& t) { t[3]["price"] = 1e30; }), "amount within what a save holds"},
        {"a coin pack dearer than a save holds", "DataAssets/StoreItem",
         Edit("DataAssets/StoreItem", [](Json& t) { t[1]["price"] = 3e9; }), "amount within what a save holds"},
        {"a duplicate hero worth too much", "DataAssets/HeroItem",
         Edit("DataAssets/HeroItem", [](Json& t) { t[5]["resolve"] = 2000000000; }), "amount within what a save holds"},
    };

    for (const BrokenCase& c : cases) {
        // The fixture lives through the whole loop, so the previous case's changes are undone
        // here. Without this the faults would pile up and later cases would report errors from
        // earlier tables.
        replaced.clear();
        removed.clear();
        // Only the case without an asset has an empty function. Calling it would throw
        // std::bad_function_call, so it has to be tested first.
        if (c.text) {
            Replace(c.asset, c.text());
        } else {
            removed.insert(c.asset);
        }
        std::vector<TableProblem> problems = CheckDataTables();
        bool named = false;
        for (const TableProblem& p : problems) {
            // The severity must match too, so a warning that turns into an error, or the reverse,
            // fails the case. The detail need only be contained in the reported one, which lets a
            // case name just the telling piece, such as "rarity 5".
            bool expected = p.table == c.asset && p.rule == c.rule && p.severity == c.severity;
            named = named || (expected && p.detail.find(c.detail) != std::string::npos);
            // Nothing else may be reported as an error: the check must point at the fault, not around it.
            if (p.severity == Severity::Error) {
                // Several errors are fine as long as they share the table and the rule, as when
                // two swapped ids put two rows out of order. Warnings about other rules are let
                // through, since this check looks at errors alone.
                EXPECT_TRUE(p.table == c.asset && p.rule == c.rule) << c.what << ": also " << p.ToString();
            }
        }
        EXPECT_TRUE(named) << c.what << ": expected " << c.asset << ": " << c.rule << " (" << c.detail
                           << "), got" << Describe(problems);
    }
}

TEST_F(TablesCheck, RequireThrowsOnErrorsAndOnlyLogsWarnings) {
    // The last pair of parentheses calls the function that Edit returns, because Replace takes the
    // finished text.
    Replace("DataAssets/HeroItem", Edit("DataAssets/HeroItem", [](Json& t) { t[7]["fragment"] = 1100; })());
    EXPECT_NO_THROW(RequireValidDataTables());
    ASSERT_EQ(logs.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(logs[0].rfind("warning: DataAssets/HeroItem: merge costs agree within a rarity", 0), 0u) << logs[0];

    // The dearer hero is still in place, so the tables now have a warning and an error together.
    // The exception must count and list the error alone: "1 errors", and no word of the warning.
    Replace("DataAssets/ChapterItem", Edit("DataAssets/ChapterItem", [](Json& t) { t[3]["blood"] = -5; })());
    // The exception is caught by hand because its message is examined. FAIL is reached only when
    // nothing was thrown, and an exception of another type would leave the test and fail it.
    try {
        RequireValidDataTables();
        FAIL() << "no error";
    } catch (const TableError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("1 errors"), std::string::npos) << message;
        EXPECT_NE(message.find("DataAssets/ChapterItem: blood above 0: row 3 has blood -5"), std::string::npos)
            << message;
        EXPECT_EQ(message.find("warning"), std::string::npos) << message;
    }
}

}  // namespace
