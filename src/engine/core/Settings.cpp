/*
 * Turns a JSON settings file into a checked Settings object, or throws SettingsError. Load reads
 * the whole file and hands its text to Parse, which checks one setting after another and stops at
 * the first bad one, so a caller gets a complete object or an exception. Messages carry the source
 * and at most a key, a length or a byte position.
 */
#include "engine/core/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace eng {

namespace {

[[noreturn]] void Fail(std::string_view source, std::string_view what) {
    throw SettingsError("settings " + std::string(source) + ": " + std::string(what));
}

// Relies on Fail not returning: `it` is dereferenced straight after the end() test.
std::string RequireText(const nlohmann::json& root, const char* key, std::string_view source) {
    auto it = root.find(key);
    if (it == root.end()) Fail(source, std::string("\"") + key + "\" is missing");
    if (!it->is_string()) Fail(source, std::string("\"") + key + "\" is not a string");
    return it->get<std::string>();
}

// An empty text passes, so the caller has to check the length as well.
bool IsLowerHex(std::string_view text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

std::filesystem::path Settings::DefaultPath() { return std::filesystem::path(RICOCHET_CONFIG_DIR) / "settings.json"; }

Settings Settings::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(path.string(), "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gets past this test, and Parse then rejects its empty text as invalid JSON.
    if (in.bad()) Fail(path.string(), "cannot be read");
    return Parse(text.str(), path.string());
}

Settings Settings::Parse(std::string_view jsonText, std::string_view source) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message quotes the text it stopped at, which may be the key; only the
        // position goes into ours.
        Fail(source, "is not valid JSON (at byte " + std::to_string(e.byte) + ")");
    }
    if (!root.is_object()) Fail(source, "is not a JSON object");

    Settings s;
    s.m_saveKey = RequireText(root, "SaveKeyText", source);
    // size() counts bytes, not characters: 31 characters of which one takes two bytes in UTF-8
    // make 32 and pass.
    if (s.m_saveKey.size() != SaveKeyBytes)
        Fail(source, "\"SaveKeyText\" must be exactly 32 bytes, it has " + std::to_string(s.m_saveKey.size()));
    s.m_adAppKey = RequireText(root, "AdAppKey", source);
    if (s.m_adAppKey.size() != 8 || !IsLowerHex(s.m_adAppKey))
        Fail(source, "\"AdAppKey\" must be 8 lower-case hexadecimal characters");
    s.m_videoAdGameId = RequireText(root, "VideoAdGameId", source);
    if (s.m_videoAdGameId.empty()) Fail(source, "\"VideoAdGameId\" is empty");
    s.m_storeUrl = RequireText(root, "StoreUrl", source);
    if (s.m_storeUrl.empty()) Fail(source, "\"StoreUrl\" is empty");
    return s;
}

} // namespace eng
