#include "engine/anim/SpriteLibraryAsset.h"

#include "engine/anim/AnimJson.h"
#include "engine/core/Resources.h"

namespace eng {

const std::string* SpriteLibraryAsset::GetSpritePath(std::string_view category, std::string_view label) const {
    auto c = m_categories.find(category);
    if (c == m_categories.end()) return nullptr;
    auto l = c->second.find(label);
    return l == c->second.end() ? nullptr : &l->second;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryNames() const {
    std::vector<std::string> out;
    for (auto& [name, labels] : m_categories) out.push_back(name);
    return out;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryLabelNames(std::string_view category) const {
    std::vector<std::string> out;
    if (auto c = m_categories.find(category); c != m_categories.end())
        for (auto& [label, path] : c->second) out.push_back(label);
    return out;
}

std::shared_ptr<SpriteLibraryAsset> SpriteLibraryAsset::FromJson(const nlohmann::json& doc, LoadContext& c) {
    animjson::ExpectObject(doc, {"categories"}, c);
    std::map<std::string, Labels, std::less<>> categories;
    if (doc.contains("categories")) {
        LoadContext::KeyScope k(c, "categories");
        const auto& cats = doc["categories"];
        if (!cats.is_object()) c.Fail("expected an object of category to labels");
        for (auto ci = cats.begin(); ci != cats.end(); ++ci) {
            LoadContext::KeyScope kc(c, ci.key());
            if (!ci.value().is_object()) c.Fail("expected an object of label to sprite path");
            Labels& labels = categories[ci.key()];
            for (auto li = ci.value().begin(); li != ci.value().end(); ++li) {
                LoadContext::KeyScope kl(c, li.key());
                FieldCodec<std::string>::Read(li.value(), labels[li.key()], c);
            }
        }
    }
    return std::make_shared<SpriteLibraryAsset>(std::move(categories));
}

std::shared_ptr<SpriteLibraryAsset> SpriteLibraryAsset::Load(const std::string& path) {
    auto doc = Resources::LoadJson(path);
    if (!doc) return nullptr;
    LoadContext ctx(path + ".json");
    return FromJson(*doc, ctx);
}

} // namespace eng
