/*
 * Parses settings from JSON text or a file and checks the values read, and the SettingsError
 * thrown when something is missing or malformed. Most failing cases go through ErrorFor, which
 * returns the message for further checks and also fails the test if the save key shows up in it.
 * That second check matters because such messages tend to end up in logs. SettingsText builds the
 * complete text, so a case need only change the part it is about.
 */
#include "engine/core/Settings.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using eng::Settings;
using eng::SettingsError;

namespace {

// Exactly 32 ASCII characters, so its length in bytes and in characters is the same.
const std::string TestKey = "Qv7tL2mXc9RkA4sE1pWz8hJd3NfY6bUo";

// The values are pasted in without escaping, so a quote or backslash in an argument would break
// the JSON.
std::string SettingsText(const std::string& key, const std::string& appKey = "0a1b2c3d") {
    return R"({"SaveKeyText":")" + key + R"(","AdAppKey":")" + appKey +
           R"(","VideoAdGameId":"1234567","StoreUrl":"https://example.com/store"})";
}

// The error for `text`; the key text must never be part of it.
std::string ErrorFor(const std::string& text, const std::string& secret) {
    // Only SettingsError is caught. An exception of another type leaves the function and fails the
    // test.
    try {
        Settings::Parse(text, "test.json");
    } catch (const SettingsError& e) {
        std::string message = e.what();
        EXPECT_EQ(message.find(secret), std::string::npos) << "the message shows the key";
        return message;
    }
    // The empty string returned after this makes the caller's own search fail as well.
    ADD_FAILURE() << "no error for " << text;
    return {};
}

} // namespace

TEST(Settings, TheBuildsFileHoldsUsableSettings) {
    Settings s = Settings::Load();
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
    // 31 and 33 bytes lie on either side of the limit. The altered key is passed as the secret,
    // since that is the text the message could leak.
    EXPECT_NE(ErrorFor(SettingsText(TestKey.substr(0, 31)), TestKey.substr(0, 31)).find("32 bytes"), std::string::npos);
    EXPECT_NE(ErrorFor(SettingsText(TestKey + "x"), TestKey + "x").find("32 bytes"), std::string::npos);
    // 32 characters, but "é" takes two bytes in UTF-8.
    std::string accented = "\xC3\xA9" + TestKey.substr(1);
    // Two bytes for the accent plus the 31 remaining characters make 33, so a check that counted
    // characters would wrongly accept this.
    EXPECT_NE(ErrorFor(SettingsText(accented), accented).find("32 bytes"), std::string::npos);
    EXPECT_NE(ErrorFor(R"({"AdAppKey":"0a1b2c3d","VideoAdGameId":"1","StoreUrl":"u"})", TestKey).find("SaveKeyText"),
              std::string::npos);
    // The key is present but is a number, and the message must still name it.
    EXPECT_NE(ErrorFor(R"({"SaveKeyText":12,"AdAppKey":"0a1b2c3d","VideoAdGameId":"1","StoreUrl":"u"})", TestKey)
                  .find("SaveKeyText"),
              std::string::npos);
}

TEST(Settings, OtherFaultsAreNamedWithoutShowingTheKey) {
    struct Case { std::string text; const char* named; };
    // The first three cases together fix the app key's form: eight hex digits, in lower case.
    const Case cases[] = {
        {SettingsText(TestKey, "0A1B2C3D"), "AdAppKey"},
        {SettingsText(TestKey, "0a1b2c3"), "AdAppKey"},
        {SettingsText(TestKey, "0a1b2c3g"), "AdAppKey"},
        {R"({"SaveKeyText":")" + TestKey + R"(","AdAppKey":"0a1b2c3d","StoreUrl":"u"})", "VideoAdGameId"},
        {R"({"SaveKeyText":")" + TestKey + R"(","AdAppKey":"0a1b2c3d","VideoAdGameId":"1"})", "StoreUrl"},
        // The JSON library quotes the text around a syntax error; the key sits right there.
        {R"({"SaveKeyText":")" + TestKey + R"(" "AdAppKey":"0a1b2c3d"})", "not valid JSON"},
        {R"({"SaveKeyText":")" + TestKey, "not valid JSON"},
        {"[1,2]", "not a JSON object"},
    };
    for (const Case& c : cases) {
        std::string message = ErrorFor(c.text, TestKey);
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        // The name handed to Parse must appear too, so that the user knows which file to look at.
        EXPECT_NE(message.find("test.json"), std::string::npos) << message;
    }
}

TEST(Settings, MissingFileIsAnError) {
    testsupport::TempDir dir;
    EXPECT_THROW(Settings::Load(dir.path() / "settings.json"), SettingsError);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load reads the file.
    std::ofstream(dir.path() / "settings.json") << SettingsText(TestKey);
    EXPECT_EQ(Settings::Load(dir.path() / "settings.json").SaveKey(), TestKey);
}
