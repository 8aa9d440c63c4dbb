/*
 * Pins down the save file format from both sides: the exact JSON of a record, its number and date
 * forms, and the ciphered Base64 line around it. Writing goes from record to JSON to cipher to
 * Base64, and reading undoes these steps in reverse, with a Failure value for the step that
 * refused the text. A hand-written default record serves as the fixed reference, and a record
 * filled through VisitMembers covers each member in the round trip. Dates depend on the zone of a
 * fake clock, so the results do not vary with the machine.
 */
#include "game/foundation/SaveCodec.h"

#include "engine/core/Cipher.h"
#include "SaveTestKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <iterator>
#include <random>
#include <type_traits>
#include <vector>

using eng::DateKind;
using eng::DateTime;
using Failure = SaveCodec::Failure;

namespace {

// A new player's record as the file holds it, written out by hand.
const std::string DefaultJson =
    R"({"MuteVibrate":false,"MuteBgm":false,"MuteEffect":false,"BgmVolume":1.0,"EffectVolume":1.0,)"
    R"("GoldBoxCount":0,"GoldBoxKey":0,"SilverBoxCount":0,"SilverBoxKey":0,"IronBoxCount":0,"IronBoxKey":0,)"
    R"("GetNewGoldBox":false,"GetNewGoldKey":false,"GetNewSilverBox":false,"GetNewSilverKey":false,)"
    R"("GetNewIronBox":false,"GetNewIronKey":false,"TotalGoldCount":0,"TotalDiamondCount":0,"CurrentLevel":1,)"
    R"("LevelToShow":1,"StartRandomLevel":false,"CurrentGunId":1,"LastGunId":1,"GetGoldBoxCountInLevel":0,)"
    R"("GetSilverBoxCountInLevel":0,"GetIronBoxCountInLevel":0,"GetGoldKeyCountInLevel":0,)"
    R"("GetSilverKeyCountInLevel":0,"GetIronKeyCountInLevel":0,"GetTotalStarCount":0,"BossId":0,)"
    R"("FirstGame":false,"BoxLevelInterval":0,"BoxLevel":5,"isBoxLevel":false,"CurrentBossHp":0,"LastBossHp":0,)"
    R"("GreenHeroFragment":0,"BlueHeroFragment":0,"PurpleHeroFragment":0,"GoldHeroFragment":0,)"
    R"("RedHeroFragment":0,"GreenGunFragment":0,"BlueGunFragment":0,"PurpleGunFragment":0,"GoldGunFragment":0,)"
    R"("RedGunFragment":0,"UnLockHeroIdList":null,"UnLockGunIdList":null,"CapsuleHeroTime":0,"CapsuleGunTime":0,)"
    R"("HeroId":3,"ActiveRefreshTime":259200,"HeroLevelDic":{},"HeroSkinDic":{},"GunLevelDic":{},"GunSkinDic":{},)"
    R"("BoxOrKeyDic":{},"EndActiveDay":"2019-01-01T00:00:00","RefreshHeroActive":false,"RefreshGunActive":false,)"
    R"("LastSellCoinHeroId":1,"LastSellDiamondHeroId":6,"LastSellCoinGunId":2,"LastSellDiamondGunId":7,)"
    R"("SignInTimes":0,"LastSignInDay":"2019-01-01T00:00:00","CanClickFreeTime":"2019-01-01T00:00:00",)"
    R"("TargetGetFreeCoinRewardDay":"2019-01-01T00:00:00","FreeCoinRewardTimes":1,"CanGetFreeCoin":false,)"
    R"("NextAdTaskTime":"2019-01-01T00:00:00","NextLevelTaskTime":"2019-01-01T00:00:00","TaskLevelCount":0,)"
    R"("WatchAdCount":0,"LevelTaskCD":false,"AdTaskCD":false,"OpenGoldBoxCount":0,"OpenSliverBoxCount":0,)"
    R"("OpenIronBoxCount":0,"SignLoginRewardDay":0,"LastLoginRewardDay":"2019-01-01T00:00:00","LoginShowCount":0})";

// Every member away from both its zero and its default value, each one different.
SaveDataCom EveryMemberSet() {
    // The visitor hands over each member with its name, and n numbers them from 1, so members
    // added to the record are filled without a change here.
    SaveDataCom r;
    int n = 0;
    SaveDataCom::VisitMembers(r, [&n](const char* name, auto& m) {
        using T = std::decay_t<decltype(m)>;
        ++n;
        if constexpr (std::is_same_v<T, bool>) {
            m = true;
        } else if constexpr (std::is_same_v<T, int>) {
            // Odd n gives a positive and even n a negative value: 7 becomes 1007 and 8 becomes
            // -1008. Both signs thus pass through the codec.
            m = (n % 2 ? 1 : -1) * (1000 + n);
        } else if constexpr (std::is_same_v<T, float>) {
            // Most multiples of 0.1 have no exact binary form, which puts the shortest-text rule
            // to the test.
            m = 0.1f * static_cast<float>(n);
        } else if constexpr (std::is_same_v<T, SaveDataCom::IdList>) {
            // One list is filled out of order and the other is present but empty, which must not
            // come back as absent.
            m = std::strcmp(name, "UnLockHeroIdList") == 0 ? std::vector<int>{3, 1, 13, n} : std::vector<int>{};
        } else if constexpr (std::is_same_v<T, SaveDataCom::IntDic>) {
            // Keys are unsorted and include 0 and a negative one, since JSON has to carry them as
            // text.
            m = {{0, n}, {7, 2}, {12, -3}, {-1, 4}};
        } else if constexpr (std::is_same_v<T, SaveDataCom::BoolDic>) {
            m = {{1, true}, {10, false}, {100, true}};
        } else {
            // Depends on T, so it stops the build only when a member of a new type reaches this
            // branch.
            static_assert(std::is_same_v<T, DateTime>, "a member type the test does not fill");
            // Each part is kept in range for any n: days end at 28 to suit every month, and the
            // fraction stays below the 10,000,000 ticks of a second. For n = 30 this gives
            // 2022-07-03 06:30:29 with 7,037,010 ticks, of the Bare kind.
            m = TestDate(2020 + n % 7, 1 + n % 12, 1 + n % 28, n % 24, n % 60, 59 - n % 60, n * 1234567 % 10000000,
                         n % 2 ? DateKind::Local : DateKind::Bare);
        }
    });
    return r;
}

void ExpectSameKinds(const SaveDataCom& a, const SaveDataCom& b) {
    // Kinds are gathered from a in visiting order and matched by position in b, which works
    // because VisitMembers takes the members of both records in the same order. Checking them here
    // does not rely on record equality to notice a changed kind.
    std::vector<DateKind> kinds;
    SaveDataCom::VisitMembers(a, [&](const char*, const auto& m) {
        if constexpr (std::is_same_v<std::decay_t<decltype(m)>, DateTime>) kinds.push_back(m.Kind());
    });
    std::size_t i = 0;
    SaveDataCom::VisitMembers(b, [&](const char* name, const auto& m) {
        if constexpr (std::is_same_v<std::decay_t<decltype(m)>, DateTime>) {
            EXPECT_EQ(m.Kind(), kinds.at(i++)) << name;
        }
    });
}

std::string DefaultJsonWithout(const char* member) {
    // The ordered type keeps the other members in their written order. Erasing makes the member
    // missing, which is a different input from a null value.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(DefaultJson);
    j.erase(member);
    return j.dump();
}

class SaveCodecTest : public ::testing::Test {
protected:
    // The local zone is eight hours ahead of UTC, and the date tests below count on that offset.
    eng::FakeClock clock{TestDate(2024, 5, 1, 10), 8 * 3600};
};

} // namespace

TEST_F(SaveCodecTest, DefaultRecordJsonIsExact) {
    // Compared as text, so member order, spacing and the spelling of numbers all count.
    EXPECT_EQ(SaveCodec::ToJson(SaveDataCom::GetDefaultSaveData(), clock), DefaultJson);
    // Changes with the number of members in the record; the reference text above has to be
    // extended along with it.
    EXPECT_EQ(nlohmann::json::parse(DefaultJson).size(), 84u);
}

TEST_F(SaveCodecTest, FileTextIsOneLineOfBase64OfTheCipheredJson) {
    SaveDataCom d = SaveDataCom::GetDefaultSaveData();
    std::string text = SaveCodec::Encode(d, TestSaveKey, clock);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    // The layers are taken off with the cipher functions instead of Decode, so a mistake made
    // alike in Encode and Decode would not cancel out.
    auto cipher = eng::Cipher::Base64Decode(text);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(eng::Cipher::DecryptAes256Ecb(TestSaveKey, *cipher), DefaultJson);
}

TEST_F(SaveCodecTest, RoundTripKeepsEveryMember) {
    SaveDataCom original = EveryMemberSet();
    SaveCodec::Decoded back = SaveCodec::Decode(SaveCodec::Encode(original, TestSaveKey, clock), TestSaveKey, clock);
    ASSERT_TRUE(back.record) << back.detail;
    EXPECT_EQ(back.failure, Failure::None);
    EXPECT_EQ(*back.record, original);
    ExpectSameKinds(*back.record, original);
    // A second comparison as text also covers order and number forms, whatever record equality
    // takes into account.
    EXPECT_EQ(SaveCodec::ToJson(*back.record, clock), SaveCodec::ToJson(original, clock));
    // Absent and empty lists stay apart.
    ASSERT_TRUE(back.record->UnLockGunIdList);
    EXPECT_TRUE(back.record->UnLockGunIdList->empty());

    SaveDataCom d = SaveDataCom::GetDefaultSaveData();
    back = SaveCodec::Decode(SaveCodec::Encode(d, TestSaveKey, clock), TestSaveKey, clock);
    ASSERT_TRUE(back.record);
    EXPECT_EQ(*back.record, d);
    // A new record has no hero list at all, and null in the file must give that back instead of an
    // empty list.
    EXPECT_FALSE(back.record->UnLockHeroIdList);
    EXPECT_EQ(back.record->EndActiveDay.Kind(), DateKind::Bare);
}

TEST_F(SaveCodecTest, ValueForms) {
    SaveDataCom r = SaveDataCom::GetDefaultSaveData();
    r.BgmVolume = 0.1f;
    // emplace() without arguments makes a list that is present and empty, written as [] and not as
    // null.
    r.UnLockHeroIdList.emplace();
    r.UnLockGunIdList.emplace({1, 13});
    r.BoxOrKeyDic = {{12, true}, {3, false}};
    r.GunLevelDic = {{10, 2}, {2, 5}};
    r.EndActiveDay = TestDate(2024, 5, 4, 10, 0, 0, 5'000'000, DateKind::Local);
    // This JSON type sorts keys as text, so "12" before "3" and "10" before "2" come from the
    // parser and say nothing about the order in the file.
    nlohmann::json j = nlohmann::json::parse(SaveCodec::ToJson(r, clock));
    EXPECT_EQ(j["UnLockHeroIdList"].dump(), "[]");
    EXPECT_EQ(j["UnLockGunIdList"].dump(), "[1,13]");
    EXPECT_EQ(j["BoxOrKeyDic"].dump(), R"({"12":true,"3":false})");
    EXPECT_EQ(j["GunLevelDic"].dump(), R"({"10":2,"2":5})");
    // 5,000,000 ticks of 100 ns are half a second, written as .5 without trailing zeros. The Local
    // kind adds the clock's offset; a Bare date has none, as in the default record.
    EXPECT_EQ(j["EndActiveDay"], "2024-05-04T10:00:00.5+08:00");
    // Searched in the raw text, because parsing would lose the difference between 1.0 and 1.
    EXPECT_NE(SaveCodec::ToJson(r, clock).find(R"("BgmVolume":0.1,"EffectVolume":1.0,)"), std::string::npos);
}

TEST_F(SaveCodecTest, FloatsAreShortestAndAlwaysHaveAFraction) {
    struct Case { float value; const char* text; };
    // The values cover whole numbers, a small one that must not turn into an exponent, 2 to the
    // 24th, and a third, which needs eight digits to read back as the same float.
    const Case cases[] = {{1.0f, "1.0"},           {0.1f, "0.1"},       {0.5f, "0.5"},       {0.3f, "0.3"},
                          {0.0f, "0.0"},           {-2.0f, "-2.0"},     {0.75f, "0.75"},     {1e-5f, "0.00001"},
                          {123456.79f, "123456.79"}, {16777216.0f, "16777216.0"}, {1.0f / 3.0f, "0.33333334"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SaveCodec::FormatFloat(c.value), c.text);
        SaveDataCom r;
        r.EffectVolume = c.value;
        auto back = SaveCodec::FromJson(SaveCodec::ToJson(r, clock), clock);
        ASSERT_TRUE(back.record);
        // Compares the bits, so a neighbouring float is not accepted as close enough.
        EXPECT_EQ(std::memcmp(&back.record->EffectVolume, &c.value, sizeof(float)), 0) << c.text;
    }
    // JSON has no number for NaN or infinity.
    EXPECT_EQ(SaveCodec::FormatFloat(NAN), "null");
    EXPECT_EQ(SaveCodec::FormatFloat(INFINITY), "null");
}

TEST_F(SaveCodecTest, MissingMembersTakeZeroValuesNotDefaults) {
    auto read = [&](const std::string& json) {
        SaveCodec::Decoded d = SaveCodec::FromJson(json, clock);
        EXPECT_TRUE(d.record) << d.detail;
        // EXPECT_TRUE does not stop the test, so a refused text yields the default record instead
        // of an access to an empty optional.
        return d.record.value_or(SaveDataCom::GetDefaultSaveData());
    };
    // The default is 5, so 0 proves that the value was not filled in from a new player's record.
    // The volume of 1.0 and the 2019 date below work the same way.
    EXPECT_EQ(read(DefaultJsonWithout("BoxLevel")).BoxLevel, 0);
    EXPECT_EQ(read(DefaultJsonWithout("BgmVolume")).BgmVolume, 0.0f);
    EXPECT_EQ(read(DefaultJsonWithout("EndActiveDay")).EndActiveDay.Ticks(), 0);
    EXPECT_TRUE(read(DefaultJsonWithout("GunLevelDic")).GunLevelDic.empty());
    // The dictionary is empty here, so level 1 comes from the accessor and not from the file.
    EXPECT_EQ(read(DefaultJsonWithout("HeroLevelDic")).GetHeroLevel(0), 1);

    SaveDataCom withList = SaveDataCom::GetDefaultSaveData();
    // The default list is already absent, so a filled one is written first and its member then
    // erased.
    withList.UnLockHeroIdList = std::vector<int>{3};
    nlohmann::json j = nlohmann::json::parse(SaveCodec::ToJson(withList, clock));
    j.erase("UnLockHeroIdList");
    EXPECT_FALSE(read(j.dump()).UnLockHeroIdList);

    EXPECT_EQ(read("{}"), SaveDataCom{});
    // A null counts as a missing member, for numbers, dictionaries and dates alike.
    EXPECT_EQ(read(R"({"BoxLevel":null,"HeroLevelDic":null,"EndActiveDay":null})"), SaveDataCom{});
    // Members the record does not have are passed over.
    SaveDataCom extra = read(R"({"BoxLevel":5,"NoSuchMember":[1,{"a":2}],"boxlevel":9})");
    // Names are matched with their case, so "boxlevel" is one more unknown member and its 9 does
    // not overwrite the 5.
    EXPECT_EQ(extra.BoxLevel, 5);
}

TEST_F(SaveCodecTest, DatesWithAZoneAreReadAsLocalTime) {
    SaveDataCom r = *SaveCodec::FromJson(
        R"({"EndActiveDay":"2024-05-01T10:00:00+02:00","LastSignInDay":"2024-05-01T10:00:00Z",)"
        R"("CanClickFreeTime":"2024-05-01T10:00:00.123"})", clock).record;
    // 10:00 at +02:00 is 08:00 UTC and so 16:00 on this clock; 10:00Z becomes 18:00. The date
    // without a zone keeps its hour and stays Bare, and its .123 s are 1,230,000 ticks.
    EXPECT_EQ(r.EndActiveDay, TestDate(2024, 5, 1, 16));
    EXPECT_EQ(r.EndActiveDay.Kind(), DateKind::Local);
    EXPECT_EQ(r.LastSignInDay, TestDate(2024, 5, 1, 18));
    EXPECT_EQ(r.CanClickFreeTime, TestDate(2024, 5, 1, 10, 0, 0, 1'230'000));
    EXPECT_EQ(r.CanClickFreeTime.Kind(), DateKind::Bare);
}

TEST_F(SaveCodecTest, JsonThatIsNoRecordIsRefused) {
    // Besides broken JSON and wrong types, the list holds values that parse but do not fit:
    // 3000000000 exceeds a 32-bit int, and 1e300 fits a double but not a float. Dictionary keys
    // must be whole numbers with nothing around them, so "1 " is refused too.
    const char* texts[] = {
        "",
        "{",
        "[]",
        "null",
        "3",
        R"({"BoxLevel":"5"})",
        R"({"BoxLevel":5.5})",
        R"({"BoxLevel":3000000000})",
        R"({"BoxLevel":-3000000000})",
        R"({"MuteBgm":1})",
        R"({"BgmVolume":"1.0"})",
        R"({"BgmVolume":1e300})",
        R"({"HeroLevelDic":{"a":1}})",
        R"({"HeroLevelDic":{"":1}})",
        R"({"HeroLevelDic":{"1 ":1}})",
        R"({"HeroLevelDic":{"1":true}})",
        R"({"HeroLevelDic":[1,2]})",
        R"({"BoxOrKeyDic":{"1":1}})",
        R"({"EndActiveDay":"yesterday"})",
        R"({"EndActiveDay":637000000000000000})",
        R"({"UnLockGunIdList":[1,"2"]})",
        R"({"UnLockGunIdList":{}})",
        // Numbers beyond a double, wherever they stand, even in a member the record does not have.
        R"({"BoxLevel":1e400})",
        R"({"BgmVolume":-1e400})",
        R"({"NoSuchMember":1e400})",
        R"({"NoSuchMember":[{"a":[1e999]}]})",
        R"({"GunLevelDic":{"1":1e400}})",
    };
    // A plain integer of 400 digits is also beyond a double, which ends near 1.8e308, though it
    // has no exponent.
    const std::string digits400 = R"({"TotalGoldCount":)" + std::string(400, '9') + "}";
    std::vector<std::string> all(std::begin(texts), std::end(texts));
    all.push_back(digits400);
    for (const std::string& text : all) {
        SaveCodec::Decoded d;
        // The JSON library reports errors by throwing, and the codec has to turn them into a
        // result, since a damaged file is ordinary input to its callers.
        EXPECT_NO_THROW(d = SaveCodec::FromJson(text, clock)) << text.substr(0, 60);
        EXPECT_FALSE(d.record) << text;
        EXPECT_EQ(d.failure, Failure::NotRecord) << text;
        EXPECT_FALSE(d.detail.empty());
    }
    // The detail must name the member at fault.
    EXPECT_NE(SaveCodec::FromJson(R"({"BoxLevel":"5"})", clock).detail.find("BoxLevel"), std::string::npos);
}

TEST_F(SaveCodecTest, FileTextThatIsNoRecordSaysWhy) {
    // The fixed seed gives the same noise on every run, so its result cannot change by chance.
    std::mt19937 rng(7);
    // 48 bytes are three whole AES blocks, so this text is not refused for its length. The first
    // 20 of them are no multiple of 16 and are refused for just that.
    std::string noise(48, '\0');
    for (char& c : noise) c = static_cast<char>(rng() & 0xFF);
    // Has the 32 bytes AES-256 asks for, so the key is of a valid size and merely the wrong one.
    std::string otherKey = "0123456789abcdef0123456789ABCDEX";
    struct Case { std::string text; Failure failure; };
    // The rows follow the steps of reading: blanks and a byte order mark are dropped first, so a
    // text of nothing else is Empty; then come Base64, deciphering and the record itself. Each
    // failure belongs to the first step that cannot go on.
    const Case cases[] = {
        {"", Failure::Empty},
        {"not Base64!", Failure::NotBase64},
        {noise, Failure::NotBase64},
        {"\r\n \t", Failure::Empty},
        {"\xEF\xBB\xBF", Failure::Empty},
        // Blanks belong around the line, never inside it.
        {"QUJD\nREVG", Failure::NotBase64},
        {eng::Cipher::Base64Encode(noise), Failure::NotDecipherable},
        {eng::Cipher::Base64Encode(noise.substr(0, 20)), Failure::NotDecipherable},
        {SaveCodec::Encode(SaveDataCom::GetDefaultSaveData(), otherKey, clock), Failure::NotDecipherable},
        {eng::Cipher::Base64Encode(eng::Cipher::EncryptAes256Ecb(TestSaveKey, "hello")), Failure::NotRecord},
        {eng::Cipher::Base64Encode(eng::Cipher::EncryptAes256Ecb(TestSaveKey, "null")), Failure::NotRecord},
        {eng::Cipher::Base64Encode(eng::Cipher::EncryptAes256Ecb(TestSaveKey, "{\"BoxLevel\":\xff}")), Failure::NotRecord},
    };
    for (const Case& c : cases) {
        SaveCodec::Decoded d = SaveCodec::Decode(c.text, TestSaveKey, clock);
        EXPECT_FALSE(d.record);
        EXPECT_EQ(d.failure, c.failure) << d.detail;
    }
}

TEST_F(SaveCodecTest, BlanksAndAByteOrderMarkAroundTheLineAreRead) {
    SaveDataCom played = SaveDataCom::GetDefaultSaveData();
    // Differs from the default 0, so the check below cannot pass on a record that was merely
    // reset.
    played.TotalGoldCount = 4321;
    const std::string line = SaveCodec::Encode(played, TestSaveKey, clock);
    const std::string texts[] = {
        line + "\n", line + "\r\n", "\xEF\xBB\xBF" + line, "  " + line + " \t\r\n", "\n" + line,
        "\xEF\xBB\xBF" + line + "\r\n",
    };
    for (const std::string& text : texts) {
        SaveCodec::Decoded d = SaveCodec::Decode(text, TestSaveKey, clock);
        ASSERT_TRUE(d.record) << d.detail;
        EXPECT_EQ(d.record->TotalGoldCount, 4321);
    }
}
