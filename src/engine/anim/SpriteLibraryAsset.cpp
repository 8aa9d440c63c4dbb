/*
 * Keeps a two-level map from category to label to sprite path, filled from JSON and only read
 * afterwards. FromJson builds the whole map before it constructs the asset, and the lookups then
 * search by category first and label second.
 */
#include "engine/anim/SpriteLibraryAsset.h"

#include "engine/anim/AnimJson.h"
#include "engine/core/Resources.h"

namespace eng {

const std::string* SpriteLibraryAsset::GetSpritePath(std::string_view category, std::string_view label) const {
    auto c = m_categories.find(category);
    if (c == m_categories.end()) return nullptr;
    auto l = c->second.find(label);
    // The pointer leads into the map, so it must not be kept longer than the asset.
    return l == c->second.end() ? nullptr : &l->second;
}

// Names come in the map's string order, not file order, so "10" stands before "2".
std::vector<std::string> SpriteLibraryAsset::GetCategoryNames() const {
    std::vector<std::string> out;
    for (auto& [name, labels] : m_categories) out.push_back(name);
    return out;
}

// An unknown category gives an empty list, just as a category without labels does.
std::vector<std::string> SpriteLibraryAsset::GetCategoryLabelNames(std::string_view category) const {
    std::vector<std::string> out;
    if (auto c = m_categories.find(category); c != m_categories.end())
        for (auto& [label, path] : c->second) out.push_back(label);
    return out;
}

std::shared_ptr<SpriteLibraryAsset> SpriteLibraryAsset::FromJson(const nlohmann::json& doc, LoadContext& c) {
    animjson::ExpectObject(doc, {"categories"}, c);
    std::map<std::string, Labels, std::less<>> categories;
    animjson::ForEachMember(doc, "categories", "category to labels", c,
                            [&](const std::string& category, const nlohmann::json& labels) {
                                // Indexing creates the category before its labels are read, so one
                                // with an empty label object still exists and is listed by
                                // GetCategoryNames.
                                Labels& out = categories[category];
                                animjson::ForEachMember(labels, "label to sprite path", c,
                                                        [&](const std::string& label, const nlohmann::json& path) {
                                                            FieldCodec<std::string>::Read(path, out[label], c);
                                                        });
                            });
    return std::make_shared<SpriteLibraryAsset>(std::move(categories));
}

std::shared_ptr<SpriteLibraryAsset> SpriteLibraryAsset::Load(const std::string& path) {
    return animjson::LoadFile(path, &SpriteLibraryAsset::FromJson);
}

} // namespace eng
