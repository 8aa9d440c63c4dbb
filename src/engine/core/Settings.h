#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A settings file that is missing, unreadable or holds a bad value. The message names the
/// file and the setting, never a setting's value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The build's settings (config/settings.json): the save file's key text, the ad mediation app
/// key, the video-ad network's game id and the store page address. Read once at start-up.
/// These values are never to be logged or put in a message.
///
/// The save key is the one setting the game cannot run without: a file without a proper one
/// does not load. Each other setting fails on its own: a missing or malformed one is listed in
/// Problems() and its accessor throws that setting's SettingsError, while the rest stay usable.
class Settings {
public:
    /// Length in bytes of the save key text (AES-256).
    static constexpr std::size_t SaveKeyBytes = 32;

    /// Where the settings file is looked for, in order: "config/settings.json" beside the content
    /// folder (Resources::Root(), so --assets and RICOCHET_ASSETS carry it along with a moved
    /// build), then the build tree's own config folder.
    static std::vector<std::filesystem::path> SearchPaths();
    /// The first of `candidates` that exists; SettingsError naming every place looked at otherwise.
    static std::filesystem::path Locate(const std::vector<std::filesystem::path>& candidates);
    /// Load(Locate(SearchPaths())).
    static Settings Load();
    /// Reads and checks the file at `path`; throws SettingsError when it cannot be read, is not a
    /// JSON object, or lacks a proper save key.
    static Settings Load(const std::filesystem::path& path);
    /// The same checks on JSON text already read; `sourceName` names it in messages.
    static Settings Parse(std::string_view jsonText, std::string_view sourceName);

    /// "SaveKeyText": exactly 32 bytes of UTF-8, used as the AES-256 key.
    const std::string& SaveKey() const { return m_saveKey; }
    /// "AdAppKey": 8 lower-case hexadecimal characters. Throws SettingsError when the file's is not.
    const std::string& AdAppKey() const { return m_adAppKey.Get(); }
    /// "VideoAdGameId", not empty. Throws SettingsError when the file's is missing or empty.
    const std::string& VideoAdGameId() const { return m_videoAdGameId.Get(); }
    /// "StoreUrl": the game's store page, not empty. Throws SettingsError as VideoAdGameId.
    const std::string& StoreUrl() const { return m_storeUrl.Get(); }

    /// One message for each setting other than the save key that is missing or malformed.
    std::vector<std::string> Problems() const;

private:
    // A setting that may be broken without breaking the others.
    struct Optional {
        std::string value;
        std::string problem;  // empty when `value` is good
        const std::string& Get() const;
    };

    Settings() = default;

    std::string m_saveKey;
    Optional m_adAppKey;
    Optional m_videoAdGameId;
    Optional m_storeUrl;
};

} // namespace eng
