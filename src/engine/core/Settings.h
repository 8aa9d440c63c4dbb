#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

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
class Settings {
public:
    /// Length in bytes of the save key text (AES-256).
    static constexpr std::size_t SaveKeyBytes = 32;

    /// The settings file of the build tree: RICOCHET_CONFIG_DIR "/settings.json".
    static std::filesystem::path DefaultPath();
    /// Reads and checks the file at `path`; throws SettingsError when it cannot be read or a
    /// setting is missing or malformed.
    static Settings Load(const std::filesystem::path& path = DefaultPath());
    /// The same checks on JSON text already read; `sourceName` names it in errors.
    static Settings Parse(std::string_view jsonText, std::string_view sourceName);

    /// "SaveKeyText": exactly 32 bytes of UTF-8, used as the AES-256 key.
    const std::string& SaveKey() const { return m_saveKey; }
    /// "AdAppKey": 8 lower-case hexadecimal characters.
    const std::string& AdAppKey() const { return m_adAppKey; }
    /// "VideoAdGameId".
    const std::string& VideoAdGameId() const { return m_videoAdGameId; }
    /// "StoreUrl": the game's store page.
    const std::string& StoreUrl() const { return m_storeUrl; }

private:
    Settings() = default;

    std::string m_saveKey;
    std::string m_adAppKey;
    std::string m_videoAdGameId;
    std::string m_storeUrl;
};

} // namespace eng
