/*
 * Turns a graphic's local geometry into screen pixels and appends it to the draw list it was
 * given; text passes through unconverted because its rectangle is already in pixels.
 */
#include "engine/ui/UiDrawBuilder.h"

#include <cmath>

namespace eng {

// The determinant is the factor for areas, so its root is one for lengths: axes scaled by 2 and 8
// give 4. A mirrored element has a negative determinant, whose root would be NaN without the
// absolute value.
float UiDrawBuilder::pixelScale() const { return std::sqrt(std::fabs(m_toScreen.Det())); }

void UiDrawBuilder::Quad(const UiRect& local, const UiRect& uv, Color color, const UiTexture& texture,
                         const UiMaterial* material, std::optional<UiSlice> slice) {
    // Each corner is mapped on its own, so rotation and mirroring survive.
    std::array<Vec2, 4> corners = {ToScreen(local.min()), ToScreen({local.xMin(), local.yMax()}),
                                   ToScreen(local.max()), ToScreen({local.xMax(), local.yMin()})};
    m_list.AddQuad(corners, uv, color, texture, material, slice);
}

void UiDrawBuilder::Mesh(std::vector<UiVertex> localVertices, std::vector<int> indices, const UiTexture& texture,
                         const UiMaterial* material) {
    for (UiVertex& v : localVertices) v.position = ToScreen(v.position);
    m_list.AddMesh(std::move(localVertices), std::move(indices), texture, material);
}

void UiDrawBuilder::Text(std::string text, int pixelSize, const UiRect& screenRect, Color color, std::string face,
                         int outline) {
    m_list.AddText(std::move(text), pixelSize, screenRect, color, std::move(face), outline);
}

} // namespace eng
