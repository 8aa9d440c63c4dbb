#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/foundation/DataRows.h"

namespace art {

/// The table rows the pictures are made for.
struct ArtTables {
    std::vector<HeroItem> heroes;
    std::vector<GunItem> guns;
    std::vector<ChapterItem> chapters;

    /// Reads DataAssets/HeroItem.json, GunItem.json and ChapterItem.json under `assetDir`.
    /// Throws TableError (or std::runtime_error for a file that cannot be read).
    static ArtTables Load(const std::filesystem::path& assetDir);
};

/// The skins every character part and gun comes in.
const std::vector<std::string>& SkinLabels();
/// The die types whose kill words are drawn ("Words/<type>").
const std::vector<std::string>& DieTypes();
/// The resource path of a chapter boss's wanted poster, by the boss's hero id.
std::string WantedPath(int boss);
/// The number of hostage looks ("Characters/Hostage1" ...).
inline constexpr int HostageCount = 3;

/// Every file the generator writes, made from the tables: the pictures ("<resource
/// path>.vec.json"), the manifest "Art/manifest.json" and the palettes "Art/palettes.json",
/// each by its path under the asset root. The same tables always give the same bytes.
class ArtCatalog {
public:
    explicit ArtCatalog(const ArtTables& tables);

    /// Path under the asset root → file text.
    const std::map<std::string, std::string>& Files() const { return m_files; }
    /// The resource paths of the pictures, in the order they were made.
    const std::vector<std::string>& PicturePaths() const { return m_picturePaths; }

private:
    struct Entry {
        std::string path;
        double width, height, pivotX, pivotY; // world units; pivot as a fraction
    };
    void Add(const std::string& path, const class Picture& picture);

    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_picturePaths;
    std::vector<Entry> m_entries;
};

/// Writes `files` under `root`, making folders as needed; a file whose text is unchanged is
/// left alone. Returns an error message, empty on success.
std::string WriteFiles(const std::filesystem::path& root, const std::map<std::string, std::string>& files);

} // namespace art
