#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "JsonText.h"
#include "game/foundation/DataRows.h"

namespace content {

/// What the content is made from: the shipped tables and the art's manifest and palettes.
struct ContentInputs {
    std::vector<HeroItem> heroes;
    std::vector<GunItem> guns;
    std::vector<ChapterItem> chapters;
    std::vector<StageItem> stages;
    Json manifest; // Art/manifest.json
    Json palettes; // Art/palettes.json

    /// Reads DataAssets/{HeroItem,GunItem,ChapterItem,StageItem}.json and Art/{manifest,palettes}.json
    /// under `assetDir`. Throws on a missing or broken file.
    static ContentInputs Load(const std::filesystem::path& assetDir);
};

/// Every file the generator writes, by path under the asset root: character, gun, bullet and effect
/// templates ("Prefabs/..."), animation controllers, clips and sprite libraries ("Anim/..."),
/// terrain materials and their tile pictures ("TilemapMaterial/..."), the level base and the level
/// scenes ("Scenes/1.json" ...). The same inputs always give the same bytes.
class ContentCatalog {
public:
    explicit ContentCatalog(const ContentInputs& inputs);

    /// Path under the asset root → file text.
    const std::map<std::string, std::string>& Files() const { return m_files; }

    /// Adds a JSON file at resource path `path` (".json" is appended).
    void Add(const std::string& path, const Json& value, std::string_view comment = {});

private:
    std::map<std::string, std::string> m_files;
};

/// The folders whose every file the generator writes: a file there that it does not make is a
/// leftover (of a renamed template, say).
const std::vector<std::string>& GeneratedFolders();

/// Writes `files` under `root`, making folders as needed; a file whose text is unchanged is left
/// alone. Returns an error message, empty on success.
std::string WriteFiles(const std::filesystem::path& root, const std::map<std::string, std::string>& files);

} // namespace content
