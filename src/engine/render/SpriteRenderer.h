#pragma once
#include "engine/core/Math.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/SpriteRef.h"

namespace eng {

/// Draws a sprite at its object's world transform: position, rotation, scale (a negative scale
/// mirrors) and the Euler y mirror; the object's z only decides whether it is in front of the
/// camera. The colour multiplies the sprite's (alpha fades it).
class SpriteRenderer : public RendererComponent {
public:
    /// The sprite shown, by resource path or made in code; empty draws nothing.
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    /// Swaps the sprite (a path, a SpriteRef from a list, or a sprite made in code).
    void SetSprite(SpriteRef s) { sprite = std::move(s); }

    void Render(const RenderContext& ctx) override;

private:
    Affine2 LocalToWorld() const;
};

} // namespace eng
