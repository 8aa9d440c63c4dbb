/*
 * Turns the shipped tables and the art's manifest and palettes into file texts held in memory,
 * then writes them to disk as a separate step. The catalog's constructor passes itself to one
 * content group after another, and each file they store goes through Add, keyed by its path.
 * Loading and building throw on failure, while WriteFiles returns folder and write failures as
 * text.
 */
#include "ContentCatalog.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "AnimContent.h"
#include "BreakablePropTemplates.h"
#include "BossContent.h"
#include "CharacterTemplates.h"
#include "LevelContent.h"
#include "PropTemplates.h"
#include "MovablePropTemplates.h"
#include "RigPlan.h"
#include "WeaponTemplates.h"
#include "game/foundation/DataTable.h"

namespace content {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The row type alone picks the table: its AssetPath gives both the file to read and the name
// handed to Parse.
template <class Row> std::vector<Row> LoadRows(const std::filesystem::path& assetDir) {
    std::string asset(DataTable<Row>::AssetPath());
    return DataTable<Row>::Parse(ReadText(assetDir / (asset + ".json")), asset).dataArray;
}

} // namespace

ContentInputs ContentInputs::Load(const std::filesystem::path& assetDir) {
    ContentInputs in;
    in.heroes = LoadRows<HeroItem>(assetDir);
    in.guns = LoadRows<GunItem>(assetDir);
    in.chapters = LoadRows<ChapterItem>(assetDir);
    in.stages = LoadRows<StageItem>(assetDir);
    in.manifest = Json::parse(ReadText(assetDir / "Art/manifest.json"));
    in.palettes = Json::parse(ReadText(assetDir / "Art/palettes.json"));
    return in;
}

ContentCatalog::ContentCatalog(const ContentInputs& inputs) {
    // Animations and characters share this one plan, so both work from the same reading of the
    // manifest.
    RigPlan plan(inputs.manifest);
    AddAnimations(*this, plan);
    AddCharacters(*this, plan, inputs);
    AddWeapons(*this, inputs);
    AddProps(*this);
    AddBreakableProps(*this);
    AddMovableProps(*this);
    AddLevels(*this, inputs);
    AddBossContent(*this, inputs);
}

void ContentCatalog::Add(const std::string& path, const Json& value, std::string_view comment) {
    std::string file = path + ".json";
    // emplace leaves an existing entry untouched and returns false, so a path used twice throws
    // instead of one text silently replacing the other. "Scenes/1" is stored as "Scenes/1.json".
    if (!m_files.emplace(file, JsonText(value, comment)).second) throw std::logic_error("written twice: " + file);
}

const std::vector<std::string>& GeneratedFolders() {
    // Not Anim/UI: the screens' animations there are written by hand.
    static const std::vector<std::string> folders = {"Anim/Enemy",     "Anim/Gun",      "Anim/Hero",      "Anim/Library",
                                                     "Prefabs/Hero",   "Prefabs/Gun",   "Prefabs/Bullet", "Prefabs/Effects",
                                                     "Prefabs/Level",  "Prefabs/Rig",   "TilemapMaterial",
                                                     "Anim/Prop",      "Prefabs/Prop"};
    return folders;
}

// Stops at the first error it returns; files earlier in path order stay written.
std::string WriteFiles(const std::filesystem::path& root, const std::map<std::string, std::string>& files) {
    for (const auto& [relative, text] : files) {
        std::filesystem::path file = root / relative;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return "cannot make " + file.parent_path().string() + ": " + ec.message();
        // Both sides are raw bytes, since reading and writing use binary mode, so an unchanged
        // file keeps its modification time.
        if (std::filesystem::exists(file) && ReadText(file) == text) continue;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return "cannot write " + file.string();
    }
    return {};
}

} // namespace content
