#pragma once
// Level tests move the asset root to their own templates; what they still read from the shipped
// assets (the tables, the sound players) comes through here.
#include <fstream>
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
