/*
 * Manages the lifetime of one SDL texture: it is destroyed with its owner, and a move hands it
 * over and leaves the source with null, so it is released once.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/render/PictureTextures.h"
#include <utility>

namespace eng {

Texture::Texture(SDL_Texture* native, int width, int height, bool target)
    : m_native(native), m_width(width), m_height(height), m_target(target), m_serial(PictureTextures::NewId()) {}

Texture::~Texture() {
    if (m_native) SDL_DestroyTexture(m_native);
}

// The serial travels with the pixels, so a moved texture keeps its identity although its address
// changes.
Texture::Texture(Texture&& other) noexcept
    : m_native(std::exchange(other.m_native, nullptr)), m_width(other.m_width), m_height(other.m_height),
      m_target(other.m_target), m_opaque(other.m_opaque), m_serial(other.m_serial),
      m_regions(std::move(other.m_regions)), m_uniform(other.m_uniform) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    // Without this check, assigning a texture to itself would destroy the very texture it holds.
    if (this != &other) {
        if (m_native) SDL_DestroyTexture(m_native);
        m_native = std::exchange(other.m_native, nullptr);
        m_width = other.m_width;
        m_height = other.m_height;
        m_target = other.m_target;
        m_opaque = other.m_opaque;
        m_serial = other.m_serial;
        m_regions = std::move(other.m_regions);
        m_uniform = other.m_uniform;
    }
    return *this;
}

} // namespace eng
