/*
 * Turns a category and label into a sprite path through the nearest library and hands it to the
 * object's renderer. Setting a pair, resolving again and waking up all go through Show.
 */
#include "engine/anim/SpriteResolver.h"

#include "engine/anim/SpriteLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

std::string SpriteResolver::GetCategory() const { return m_category.empty() ? gameObject().name() : m_category; }

SpriteLibrary* SpriteResolver::spriteLibrary() const { return gameObject().GetComponentInParent<SpriteLibrary>(); }

bool SpriteResolver::Show(const std::string& category, const std::string& label) {
    SpriteLibrary* lib = spriteLibrary();
    const std::string* path = lib ? lib->GetSpritePath(category, label) : nullptr;
    if (!path) return false;
    // True means the library has the pair, even when there is no renderer to show it; a sprite
    // already in place is not set again.
    if (auto* sr = GetComponent<SpriteRenderer>(); sr && sr->sprite.path() != *path) sr->SetSprite(*path);
    return true;
}

bool SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
    if (!Show(category.empty() ? gameObject().name() : category, label)) return false;
    // Stored as given: an empty category stays empty, so later resolves use whatever name the
    // object has then.
    m_category = category;
    m_label = label;
    return true;
}

bool SpriteResolver::ResolveSpriteToSpriteRenderer() { return Show(GetCategory(), m_label); }

void SpriteResolver::Awake() {
    if (!m_label.empty()) ResolveSpriteToSpriteRenderer();
}

} // namespace eng
