#pragma once
#include <string>
#include <string_view>

#include "engine/anim/SpriteLibraryAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace eng {

/// Puts a sprite library asset on a rig: the resolvers below it read their sprites from it.
class SpriteLibrary : public Component {
public:
    /// The asset, or null when none is set or it does not load.
    const SpriteLibraryAsset* spriteLibraryAsset() const { return m_asset.Get(); }
    void SetSpriteLibraryAsset(const std::string& path) { m_asset = AssetRef<SpriteLibraryAsset>(path); }

    /// The sprite path of (category, label), or null.
    const std::string* GetSpritePath(std::string_view category, std::string_view label) const;
    bool HasSprite(std::string_view category, std::string_view label) const {
        return GetSpritePath(category, label) != nullptr;
    }

private:
    friend void RegisterAnimTypes();
    AssetRef<SpriteLibraryAsset> m_asset;
};

} // namespace eng
