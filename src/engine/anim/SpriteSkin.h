#pragma once
#include <string>
#include <vector>

#include "engine/anim/SpriteResolver.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;

/// The skin of a rig: every sprite resolver of its hierarchy switched by one label ("00", "01").
/// Collect once when the rig is created; a plain value its owner keeps.
class SpriteSkin {
public:
    /// Lists the resolvers of `root` and its descendants, depth first (a node before its children),
    /// inactive ones included.
    void Collect(const GameObject& root);
    const std::vector<Handle<SpriteResolver>>& resolvers() const { return m_resolvers; }

    /// The label of the first resolver, or "" when there is none.
    std::string GetSkin() const;
    /// Every resolver whose library has (its object's name, label) takes that pair; the others keep
    /// theirs. Returns how many took it.
    int SetSkin(const std::string& label);

private:
    std::vector<Handle<SpriteResolver>> m_resolvers;
};

} // namespace eng
