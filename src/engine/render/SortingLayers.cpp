/*
 * Keeps one process-wide list of layer names, where a name's index is its draw position. The first
 * lookup fills the list with the built-in names and then tries the asset; calling Set beforehand
 * makes that load unnecessary. Loading goes through Set, which removes duplicates and guarantees
 * "Default".
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {

namespace {
constexpr const char* kAsset = "Render/SortingLayers";

std::vector<std::string> BuiltIn() { return {"Background", "Default", "Middle", "Foreground", "UI"}; }

struct Table {
    std::vector<std::string> names;
    bool loaded = false;
};

Table& TheTable() {
    static Table t;
    return t;
}

Table& Loaded() {
    Table& t = TheTable();
    if (!t.loaded) {
        // Marked as loaded before the attempt and filled with the built-in names, so a broken
        // asset still leaves a usable table and is not read again at each lookup.
        t.loaded = true;
        t.names = BuiltIn();
        SortingLayers::LoadAsset();
    }
    return t;
}

int Find(const std::vector<std::string>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}
} // namespace

int SortingLayers::Order(std::string_view name) {
    const std::vector<std::string>& names = Loaded().names;
    int i = Find(names, name);
    if (i >= 0) return i;
    Log::WarnOnce("sortinglayer:" + std::string(name), "unknown sorting layer \"", name, "\" is drawn as \"Default\"");
    // Both BuiltIn and Set guarantee this name, so the result is a valid index.
    return Find(names, "Default");
}

const std::vector<std::string>& SortingLayers::Names() { return Loaded().names; }

void SortingLayers::Set(std::vector<std::string> names) {
    std::vector<std::string> unique;
    // The first occurrence keeps its place: {"A", "B", "A"} becomes {"Default", "A", "B"}.
    for (auto& n : names)
        if (Find(unique, n) < 0) unique.push_back(std::move(n));
    if (Find(unique, "Default") < 0) unique.insert(unique.begin(), "Default");
    Table& t = TheTable();
    t.loaded = true;
    t.names = std::move(unique);
}

void SortingLayers::Load(const nlohmann::json& doc, const std::string& file) {
    LoadContext ctx(file);
    if (!doc.is_object() || !doc.contains("layers")) ctx.Fail("expected {\"layers\": [...]}");
    LoadContext::KeyScope key(ctx, "layers");
    std::vector<std::string> names;
    FieldCodec<std::vector<std::string>>::Read(doc["layers"], names, ctx);
    // The table changes only after the whole list has been read, so an exception before this
    // leaves the old one in force.
    Set(std::move(names));
}

bool SortingLayers::LoadAsset() {
    try {
        auto doc = Resources::LoadJson(kAsset);
        if (!doc) {
            Set(BuiltIn());
            return true;
        }
        Load(*doc, std::string(kAsset) + ".json");
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return false;
    }
}

} // namespace eng
