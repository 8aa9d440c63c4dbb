#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

/// What a graphic draws with: its rectangle, the map from its local space to screen pixels, and
/// helpers that append steps to the frame's draw list in screen pixels.
class UiDrawBuilder {
public:
    UiDrawBuilder(UiDrawList& list, const Affine2& localToScreen, const UiRect& rect)
        : m_list(list), m_toScreen(localToScreen), m_rect(rect) {}

    /// The graphic's rectangle in its local space (canvas units).
    const UiRect& rect() const { return m_rect; }
    const Affine2& localToScreen() const { return m_toScreen; }
    /// Screen pixels per local unit (the geometric mean of the two axes' scales).
    float pixelScale() const;
    Vec2 ToScreen(Vec2 local) const { return m_toScreen.Apply(local); }

    /// A local rectangle as a quad; `uv` is the part of the texture it shows.
    void Quad(const UiRect& local, const UiRect& uv, Color color, const UiTexture& texture,
              const UiMaterial* material, std::optional<UiSlice> slice = std::nullopt);
    /// Triangles with local positions (converted here) and final colours.
    void Mesh(std::vector<UiVertex> localVertices, std::vector<int> indices, const UiTexture& texture,
              const UiMaterial* material);
    /// A run of text, placed in screen pixels already.
    void Text(std::string text, int pixelSize, const UiRect& screenRect, Color color, std::string face = {},
              int outline = 0);

private:
    UiDrawList& m_list;
    Affine2 m_toScreen;
    UiRect m_rect;
};

} // namespace eng
