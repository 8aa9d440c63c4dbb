/*
 * Checks how the settings JSON is parsed, validated and found on disk. Faults come in two kinds:
 * text that is no JSON object, or a bad save key, makes Parse throw at once, while any other bad
 * value is listed in Problems and thrown when its own getter is called. Most tests parse text
 * built in memory under the name "test.json", which the messages must repeat. The others read real
 * files, from the build's settings or from a temporary folder.
 */
#include "engine/core/Settings.h"

#include "engine/core/Resources.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using eng::Settings;
using eng::SettingsError;

namespace {

const std::string TestKey = "Qv7tL2mXc9RkA4sE1pWz8hJd3NfY6bUo";

// Gives a complete settings text in which the two keys can vary. They are pasted in without JSON
// escaping, so an argument with a quote or a backslash would change the structure of the text.
std::string SettingsText(const std::string& key, const std::string& appKey = "0a1b2c3d") {
    return R"({"SaveKeyText":")" + key + R"(","AdAppKey":")" + appKey +
           R"(","VideoAdGameId":"1234567","StoreUrl":"https://example.com/store"})";
}

// The error for `text`; the key text must never be part of it.
std::string ErrorFor(const std::string& text, const std::string& secret) {
    try {
        Settings::Parse(text, "test.json");
    } catch (const SettingsError& e) {
        std::string message = e.what();
        EXPECT_EQ(message.find(secret), std::string::npos) << "the message shows the key";
        return message;
    }
    // Reached when Parse accepted the text. The empty result then also fails the caller's own
    // search for a word in the message.
    ADD_FAILURE() << "no error for " << text;
    return {};
}

} // namespace

TEST(Settings, TheBuildsFileHoldsUsableSettings) {
    Settings s = Settings::Load();
    // Checks the form of the values and not the values themselves, so the file can change without
    // changing this test.
    EXPECT_EQ(s.SaveKey().size(), Settings::SaveKeyBytes);
    EXPECT_EQ(s.AdAppKey().size(), 8u);
    EXPECT_FALSE(s.VideoAdGameId().empty());
    EXPECT_FALSE(s.StoreUrl().empty());
}

TEST(Settings, ReadsEveryValue) {
    Settings s = Settings::Parse(SettingsText(TestKey), "test.json");
    EXPECT_EQ(s.SaveKey(), TestKey);
    EXPECT_EQ(s.AdAppKey(), "0a1b2c3d");
    EXPECT_EQ(s.VideoAdGameId(), "1234567");
    EXPECT_EQ(s.StoreUrl(), "https://example.com/store");
}

TEST(Settings, KeyMustBeExactly32Bytes) {
    // One byte too few here and one too many below. The altered key is passed as the secret, since
    // that is the text a message could quote.
    EXPECT_NE(ErrorFor(SettingsText(TestKey.substr(0, 31)), TestKey.substr(0, 31)).find("32 bytes"), std::string::npos);
    EXPECT_NE(ErrorFor(SettingsText(TestKey + "x"), TestKey + "x").find("32 bytes"), std::string::npos);
    // 32 characters, but "é" takes two bytes in UTF-8.
    std::string accented = "\xC3\xA9" + TestKey.substr(1);
    // The two bytes of the accented letter and the 31 that follow make 33.
    EXPECT_NE(ErrorFor(SettingsText(accented), accented).find("32 bytes"), std::string::npos);
    EXPECT_NE(ErrorFor(R"({"AdAppKey":"0a1b2c3d","VideoAdGameId":"1","StoreUrl":"u"})", TestKey).find("SaveKeyText"),
              std::string::npos);
    EXPECT_NE(ErrorFor(R"({"SaveKeyText":12,"AdAppKey":"0a1b2c3d","VideoAdGameId":"1","StoreUrl":"u"})", TestKey)
                  .find("SaveKeyText"),
              std::string::npos);
}

TEST(Settings, AFileThatIsNoSettingsObjectIsAnError) {
    // The first three texts fail as JSON: a missing comma, a text that is not closed, and a number
    // too large for a double. The last is valid JSON but an array.
    const std::string texts[] = {
        // The JSON library quotes the text around a syntax error; the key sits right there.
        R"({"SaveKeyText":")" + TestKey + R"(" "AdAppKey":"0a1b2c3d"})",
        R"({"SaveKeyText":")" + TestKey,
        R"({"SaveKeyText":")" + TestKey + R"(","Later":1e400})",
        "[1,2]",
    };
    for (const std::string& text : texts) {
        std::string message = ErrorFor(text, TestKey);
        EXPECT_NE(message.find("test.json"), std::string::npos) << message;
    }
}

// One bad setting other than the key leaves the key, and so saving, alone.
TEST(Settings, EachOtherSettingFailsOnItsOwnWithItsOwnMessage) {
    // An opening fragment with a good key; each case that uses it adds the remaining settings and
    // the closing brace.
    const std::string key = R"({"SaveKeyText":")" + TestKey + R"(",)";
    auto ad = [](const Settings& s) { return s.AdAppKey(); };
    auto game = [](const Settings& s) { return s.VideoAdGameId(); };
    auto store = [](const Settings& s) { return s.StoreUrl(); };
    // Each case pairs the getter that must throw with one that must still work. The ad key cases
    // show its form: capitals, seven digits and a "g" are all refused, while eight lower-case hex
    // digits pass.
    const struct {
        std::string text;
        const char* named;
        std::function<std::string(const Settings&)> broken;
        std::function<std::string(const Settings&)> fine;
    } cases[] = {
        {SettingsText(TestKey, "0A1B2C3D"), "AdAppKey", ad, store},
        {SettingsText(TestKey, "0a1b2c3"), "AdAppKey", ad, game},
        {SettingsText(TestKey, "0a1b2c3g"), "AdAppKey", ad, store},
        {key + R"("AdAppKey":"0a1b2c3d","StoreUrl":"u"})", "VideoAdGameId", game, ad},
        {key + R"("AdAppKey":"0a1b2c3d","VideoAdGameId":"","StoreUrl":"u"})", "VideoAdGameId", game, store},
        {key + R"("AdAppKey":"0a1b2c3d","VideoAdGameId":"1"})", "StoreUrl", store, ad},
        {key + R"("AdAppKey":"0a1b2c3d","VideoAdGameId":"1","StoreUrl":""})", "StoreUrl", store, game},
        {key + R"("AdAppKey":7,"VideoAdGameId":"1","StoreUrl":"u"})", "AdAppKey", ad, game},
    };
    for (const auto& c : cases) {
        // Must not throw although one setting is bad; the fault shows up in Problems and in the
        // getter.
        Settings s = Settings::Parse(c.text, "test.json");
        EXPECT_EQ(s.SaveKey(), TestKey) << c.text;
        ASSERT_EQ(s.Problems().size(), 1u) << c.text;
        EXPECT_NE(s.Problems()[0].find(c.named), std::string::npos) << s.Problems()[0];
        EXPECT_NE(s.Problems()[0].find("test.json"), std::string::npos) << s.Problems()[0];
        try {
            c.broken(s);
            ADD_FAILURE() << c.named << " gave a value";
        } catch (const SettingsError& e) {
            // The getter throws the same text that Problems lists. One side is a std::string, so
            // this compares characters and not pointers.
            EXPECT_EQ(e.what(), s.Problems()[0]);
        }
        EXPECT_NO_THROW(c.fine(s)) << c.text;
    }
    EXPECT_TRUE(Settings::Parse(SettingsText(TestKey), "test.json").Problems().empty());
}

TEST(Settings, TheFileIsFoundBesideTheContentFolderOrTheSearchSaysWhereItLooked) {
    testsupport::TempDir dir;
    const std::string oldRoot = eng::Resources::Root();
    // The trailing slash matters: std::filesystem takes the parent of "moved/assets/" to be
    // "moved/assets", so the search has to deal with the slash to arrive at "moved/config".
    eng::Resources::SetRoot((dir.path() / "moved" / "assets").string() + "/");
    std::vector<std::filesystem::path> paths = Settings::SearchPaths();
    // Put back before the first assertion, because a failing ASSERT leaves the test at once and
    // would keep the changed root for later tests.
    eng::Resources::SetRoot(oldRoot);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], dir.path() / "moved" / "config" / "settings.json");
    EXPECT_EQ(paths[1], std::filesystem::path(RICOCHET_CONFIG_DIR) / "settings.json");

    const std::vector<std::filesystem::path> nowhere = {dir.path() / "a" / "settings.json", dir.path() / "b.json"};
    try {
        Settings::Locate(nowhere);
        ADD_FAILURE() << "found a file that is not there";
    } catch (const SettingsError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(nowhere[0].string()), std::string::npos) << message;
        EXPECT_NE(message.find(nowhere[1].string()), std::string::npos) << message;
    }
    // Only the second path now exists, so Locate must pass over the first and return the second.
    // The temporary stream closes at the end of this statement, so the file is complete when it is
    // looked for.
    std::ofstream(dir.path() / "b.json") << SettingsText(TestKey);
    EXPECT_EQ(Settings::Locate(nowhere), nowhere[1]);
}

TEST(Settings, MissingFileIsAnError) {
    testsupport::TempDir dir;
    // The folder exists but is still empty; the same call succeeds once the file has been written.
    EXPECT_THROW(Settings::Load(dir.path() / "settings.json"), SettingsError);
    std::ofstream(dir.path() / "settings.json") << SettingsText(TestKey);
    EXPECT_EQ(Settings::Load(dir.path() / "settings.json").SaveKey(), TestKey);
}
