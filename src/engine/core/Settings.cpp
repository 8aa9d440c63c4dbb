/*
 * Finds, reads and checks the game's JSON settings. Load() takes the first existing file from
 * SearchPaths and passes its text to Parse. A bad SaveKeyText throws at once, while each of the
 * other three settings stores its own problem, so loading succeeds and the error appears when
 * Get() is called or Problems() is asked. Messages about a setting give its key and the rule, not
 * its value.
 */
#include "engine/core/Settings.h"

#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace eng {

namespace {

namespace fs = std::filesystem;

std::string Message(std::string_view source, std::string_view what) {
    return "settings " + std::string(source) + ": " + std::string(what);
}

[[noreturn]] void Fail(std::string_view source, std::string_view what) { throw SettingsError(Message(source, what)); }

// The text under `key`, or why there is none.
std::string ReadText(const nlohmann::json& root, const char* key, std::string& problem) {
    auto it = root.find(key);
    if (it == root.end()) {
        problem = std::string("\"") + key + "\" is missing";
        return {};
    }
    if (!it->is_string()) {
        problem = std::string("\"") + key + "\" is not a string";
        return {};
    }
    return it->get<std::string>();
}

// True for empty text as well, so the caller has to check the length.
bool IsLowerHex(std::string_view text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

const std::string& Settings::Optional::Get() const {
    if (!problem.empty()) throw SettingsError(problem);
    return value;
}

std::vector<fs::path> Settings::SearchPaths() {
    fs::path root = fs::path(Resources::Root()).lexically_normal();
    // Without this step, the parent of "/game/assets/" would be "/game/assets" and the config
    // folder would be sought inside the assets. With it, the first candidate is
    // "/game/config/settings.json".
    if (!root.has_filename()) root = root.parent_path();  // "assets/" names the folder too
    return {root.parent_path() / "config" / "settings.json", fs::path(RICOCHET_CONFIG_DIR) / "settings.json"};
}

fs::path Settings::Locate(const std::vector<fs::path>& candidates) {
    std::string looked;
    for (const fs::path& candidate : candidates) {
        std::error_code ignored;
        // The error_code overload does not throw; a path that cannot be queried counts as absent
        // and the search goes on.
        if (fs::exists(candidate, ignored)) return candidate;
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    throw SettingsError("no settings file; looked at " + looked);
}

Settings Settings::Load() { return Load(Locate(SearchPaths())); }

Settings Settings::Load(const fs::path& path) {
    // Binary mode leaves line endings alone, so the byte position in a parse error matches the
    // file on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(path.string(), "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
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
    } catch (const nlohmann::json::exception&) {
        // Has to follow the parse_error handler, since that type derives from this one. A number
        // such as 1e999 ends up here.
        Fail(source, "is not valid JSON (a number out of range)");
    }
    if (!root.is_object()) Fail(source, "is not a JSON object");

    Settings s;
    std::string problem;
    s.m_saveKey = ReadText(root, "SaveKeyText", problem);
    if (!problem.empty()) Fail(source, problem);
    // size() counts bytes, not characters: a letter that takes two bytes in UTF-8 counts twice.
    if (s.m_saveKey.size() != SaveKeyBytes)
        Fail(source, "\"SaveKeyText\" must be exactly 32 bytes, it has " + std::to_string(s.m_saveKey.size()));

    auto read = [&](Optional& setting, const char* key, auto isGood, const char* rule) {
        setting.value = ReadText(root, key, setting.problem);
        // The rule is tested only when the text was read, so a missing key keeps its own message.
        // "ABCDEF12" has the right length for AdAppKey but fails for its capitals.
        if (setting.problem.empty() && !isGood(setting.value)) setting.problem = std::string("\"") + key + "\" " + rule;
        if (!setting.problem.empty()) {
            setting.problem = Message(source, setting.problem);
            // Keeps the pair consistent: a setting has either an empty problem, which Get() takes
            // as good, or a problem and no value.
            setting.value.clear();
        }
    };
    read(s.m_adAppKey, "AdAppKey", [](const std::string& v) { return v.size() == 8 && IsLowerHex(v); },
         "must be 8 lower-case hexadecimal characters");
    read(s.m_videoAdGameId, "VideoAdGameId", [](const std::string& v) { return !v.empty(); }, "is empty");
    read(s.m_storeUrl, "StoreUrl", [](const std::string& v) { return !v.empty(); }, "is empty");
    return s;
}

std::vector<std::string> Settings::Problems() const {
    std::vector<std::string> out;
    for (const Optional* setting : {&m_adAppKey, &m_videoAdGameId, &m_storeUrl})
        if (!setting->problem.empty()) out.push_back(setting->problem);
    return out;
}

} // namespace eng
