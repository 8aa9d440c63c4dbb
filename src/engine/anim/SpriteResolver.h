#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {

class SpriteLibrary;

/// Picks its object's sprite from the nearest SpriteLibrary above it (its own object included) by
/// category and label, and puts it on the object's SpriteRenderer. The category defaults to the
/// object's own name.
class SpriteResolver : public Component {
public:
    /// The category: the one set, or the object's name when none is.
    std::string GetCategory() const;
    const std::string& GetLabel() const { return m_label; }
    /// Takes (category, label) and shows its sprite when the library has that pair; otherwise
    /// changes nothing and returns false.
    bool SetCategoryAndLabel(const std::string& category, const std::string& label);
    /// The nearest library above, or null.
    SpriteLibrary* spriteLibrary() const;
    /// Puts the sprite of the current pair on the renderer again; false when the pair is missing.
    bool ResolveSpriteToSpriteRenderer();

private:
    friend void RegisterAnimTypes();
    void Awake() override;
    bool Show(const std::string& category, const std::string& label);

    std::string m_category;
    std::string m_label;
};

} // namespace eng
