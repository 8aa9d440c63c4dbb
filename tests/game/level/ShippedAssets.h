#pragma once
// Level tests move the asset root to their own templates; what they still read from the shipped
// assets (the tables, the sound players) comes through here.
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

// The text of the shipped asset "<path>.json", or none.
inline std::optional<std::string> ShippedAsset(std::string_view path) {
    std::ifstream in(std::string(RICOCHET_ASSET_DIR) + "/" + std::string(path) + ".json", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped level base's sound service object, as a template's JSON text (none when the level
// base has no object "ComAudio"): levels built in code take their sound service from it.
inline std::optional<std::string> ShippedLevelSoundService() {
    const std::optional<std::string> base = ShippedAsset("Prefabs/Level/LevelBase");
    if (!base) return std::nullopt;
    const nlohmann::json doc = nlohmann::json::parse(*base, nullptr, false, true);
    if (doc.is_discarded()) return std::nullopt;
    for (const nlohmann::json& child : doc.value("children", nlohmann::json::array()))
        if (child.value("name", "") == "ComAudio") return child.dump();
    return std::nullopt;
}
