#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/SpriteRef.h"

namespace eng {

/// Draws the part of a vector sprite inside a convex outline: one piece of a broken picture. The
/// sprite sits at the object's origin as a SpriteRenderer would draw it; `outline` is in the same
/// local units (counter-clockwise). The clipped picture is kept between frames and rebuilt when
/// the sprite, the outline or the drawing's scale changes. A texture sprite has no triangles to
/// cut: it is logged once and not drawn.
class SpritePieceRenderer : public RendererComponent {
public:
    SpriteRef sprite;
    Color color = Color::White();
    std::vector<Vec2> outline;

    void Render(const RenderContext& ctx) override;

private:
    // The source mesh and outline the cached piece was cut from.
    const Mesh* m_cutFrom = nullptr;
    std::vector<Vec2> m_cutOutline;
    Mesh m_piece;
};

} // namespace eng
