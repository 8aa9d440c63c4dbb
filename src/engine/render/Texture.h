#pragma once
#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Rgba8.h"

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Texture;

namespace eng {

/// A picture held by the renderer (an SDL texture). Made by Renderer (LoadTexture,
/// CreateTexture, CreateTarget); owns its SDL texture and must be destroyed before the Renderer
/// that made it. Move-only.
class Texture {
public:
    /// Takes ownership of `native`, which is `width` x `height` pixels; `target` when it can be
    /// drawn into (Renderer::PushTarget).
    Texture(SDL_Texture* native, int width, int height, bool target);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Size in pixels.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    /// Names this texture for the run, unlike its address (see PictureKey).
    std::uint64_t Serial() const { return m_serial; }
    /// True for a render target made by Renderer::CreateTarget.
    bool IsTarget() const { return m_target; }
    /// True when every pixel is opaque (as the renderer found when it made the texture), so it
    /// may be copied without blending.
    bool Opaque() const { return m_opaque; }
    void SetOpaque(bool opaque) { m_opaque = opaque; }
    /// The SDL texture, for the renderer's own use.
    SDL_Texture* Native() const { return m_native; }

    /// A part of the texture (texture pixels) that is wholly opaque, or that has some
    /// translucency. Parts in no region are wholly transparent.
    struct Region {
        PixelRect rect;
        bool opaque;
    };
    /// Set by the renderer for large pictures it made, so that an upright, untinted copy blends
    /// only where something shows through and skips what is empty. Empty: one region, the whole.
    const std::vector<Region>& Regions() const { return m_regions; }
    void SetRegions(std::vector<Region> regions) { m_regions = std::move(regions); }
    /// Every pixel's colour, when the renderer found them all alike (a plain dimming picture):
    /// an upright copy is then a fill, which has faster paths than a copy.
    const std::optional<Rgba8>& Uniform() const { return m_uniform; }
    void SetUniform(Rgba8 colour) { m_uniform = colour; }

private:
    SDL_Texture* m_native = nullptr;
    int m_width = 0, m_height = 0;
    bool m_target = false;
    bool m_opaque = false;
    std::uint64_t m_serial;
    std::vector<Region> m_regions;
    std::optional<Rgba8> m_uniform;
};

/// Texture coordinates (0..1 across the whole texture, rows down) of the point of `rect` (texture
/// pixels) at fractions `f` of it from its bottom-left corner, y up.
inline Vec2 TexCoordInRect(const Texture& texture, const PixelRect& rect, Vec2 f) {
    return {(rect.x + f.x * rect.w) / texture.Size().x, (rect.y + (1 - f.y) * rect.h) / texture.Size().y};
}

} // namespace eng
