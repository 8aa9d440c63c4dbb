/*
 * Looks sprite paths up in the referenced asset, answering null when there is no asset.
 */
#include "engine/anim/SpriteLibrary.h"

namespace eng {

const std::string* SpriteLibrary::GetSpritePath(std::string_view category, std::string_view label) const {
    const SpriteLibraryAsset* a = m_asset.Get();
    return a ? a->GetSpritePath(category, label) : nullptr;
}

} // namespace eng
