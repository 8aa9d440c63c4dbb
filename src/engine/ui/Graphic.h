#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiMaterial.h"

namespace eng {

class Canvas;

/// Base of everything the UI draws (Image, RawImage, Text, and game-side custom graphics). A graphic
/// is drawn and hit-tested while it is enabled and its object is active; switching the component
/// off (not the object) hides it and lets touches through.
class Graphic : public Component {
public:
    /// Tint; alpha 0 draws nothing but still takes touches.
    Color color = Color::White();
    /// Takes part in raycasts (and so blocks what lies under it).
    bool raycastTarget = true;

    /// The material set on this graphic, or null for the default look.
    const UiMaterial* material() const { return m_material ? &*m_material : nullptr; }
    UiMaterial* material() { return m_material ? &*m_material : nullptr; }
    void SetMaterial(UiMaterial m) { m_material = std::move(m); }
    void ClearMaterial() { m_material.reset(); }

    /// The nearest canvas above, or null.
    Canvas* canvas() const;

    /// Appends this graphic's drawing steps; `out.rect()` is its rectangle. Called by the UI pass
    /// with the graphic active and enabled.
    virtual void PopulateDraw(UiDrawBuilder& out) const = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    std::optional<UiMaterial> m_material;
};

} // namespace eng
