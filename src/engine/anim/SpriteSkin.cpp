/*
 * Switches a whole rig's look by passing one label to the resolvers gathered by Collect, skipping
 * those destroyed since.
 */
#include "engine/anim/SpriteSkin.h"

#include "engine/core/GameObject.h"

namespace eng {

void SpriteSkin::Collect(const GameObject& root) {
    m_resolvers.clear();
    for (SpriteResolver* r : root.GetComponentsInChildren<SpriteResolver>(true)) m_resolvers.emplace_back(r);
}

std::string SpriteSkin::GetSkin() const {
    for (auto& h : m_resolvers)
        if (SpriteResolver* r = h.Get()) return r->GetLabel();
    return "";
}

int SpriteSkin::SetSkin(const std::string& label) {
    int changed = 0;
    // The object's name is stored as the resolver's explicit category, replacing one set earlier.
    for (auto& h : m_resolvers)
        if (SpriteResolver* r = h.Get())
            if (r->SetCategoryAndLabel(r->gameObject().name(), label)) ++changed;
    return changed;
}

} // namespace eng
