#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng {

/// A sprite library asset: for each category (a body part: the resolver object's name) the sprite
/// of each label ("00" the first skin, "01" the second), by sprite resource path.
class SpriteLibraryAsset {
public:
    using Labels = std::map<std::string, std::string, std::less<>>;

    explicit SpriteLibraryAsset(std::map<std::string, Labels, std::less<>> categories)
        : m_categories(std::move(categories)) {}

    /// The sprite path of (category, label), or null when the library has no such pair.
    const std::string* GetSpritePath(std::string_view category, std::string_view label) const;
    bool HasSprite(std::string_view category, std::string_view label) const {
        return GetSpritePath(category, label) != nullptr;
    }
    std::vector<std::string> GetCategoryNames() const;
    std::vector<std::string> GetCategoryLabelNames(std::string_view category) const;

    /// Reads {"categories": {category: {label: sprite path}}} (docs/anim-formats.md).
    static std::shared_ptr<SpriteLibraryAsset> FromJson(const nlohmann::json& doc, LoadContext& ctx);
    /// The Resources loader for "<path>.json".
    static std::shared_ptr<SpriteLibraryAsset> Load(const std::string& path);

private:
    std::map<std::string, Labels, std::less<>> m_categories;
};

} // namespace eng
