/*
 * Turns a resource path into a sprite once and answers later requests from a map keyed by the
 * normalised path. Each entry owns the sprite together with the texture or picture it points at,
 * so they live and die together.
 */
#include "engine/render/SpriteCache.h"

#include "engine/render/Renderer.h"
#include "engine/core/Resources.h"

#include <filesystem>

namespace eng {

SpriteCache::SpriteCache(Renderer& renderer) : SpriteCache(renderer, RICOCHET_ASSET_DIR) {}

SpriteCache::SpriteCache(Renderer& renderer, std::string assetRoot)
    : m_renderer(renderer), m_root(std::move(assetRoot)) {}

const Sprite* SpriteCache::Load(std::string_view resourcePath) {
    std::optional<std::string> path = Resources::Normalise(resourcePath);
    if (!path) {
        std::string raw(resourcePath);
        m_log.Warn("refused:" + raw, "Sprite path refused (empty, absolute or with ..): \"" + raw + "\"");
        return nullptr;
    }
    auto it = m_entries.find(*path);
    // A failed path is stored as well, with a null sprite, so the disk is not searched again for
    // it.
    if (it == m_entries.end()) it = m_entries.emplace(*path, Resolve(*path)).first;
    return it->second.sprite.get();
}

SpriteCache::Entry SpriteCache::Resolve(const std::string& path) {
    Entry e;
    std::string base = m_root + "/" + path;
    // With an error code passed in, a failing file query counts as "not a regular file" instead of
    // throwing.
    std::error_code ec;
    // The vector picture wins when both files exist, and a broken one does not fall back to the
    // .png.
    if (std::filesystem::is_regular_file(base + ".vec.json", ec)) {
        try {
            e.picture = std::make_unique<VectorPicture>(VectorPicture::Load(base + ".vec.json"));
            // The sprite keeps the picture's address; the picture is on the heap, so moving the
            // entry into the map leaves that address valid.
            e.sprite = std::make_unique<Sprite>(*e.picture);
        } catch (const VectorFormatError& err) {
            m_log.Warn("broken:" + path, std::string("Sprite \"") + path + "\" is broken: " + err.what());
        }
    } else if (std::filesystem::is_regular_file(base + ".png", ec)) {
        e.texture = m_renderer.LoadTexture(base + ".png");
        if (e.texture)
            e.sprite = std::make_unique<Sprite>(*e.texture, PixelRect{0, 0, e.texture->Size().x, e.texture->Size().y});
        else
            m_log.Warn("broken:" + path, "Sprite \"" + path + "\" cannot be read: " + m_renderer.LastError());
    } else {
        m_log.Warn("missing:" + path,
                   "Sprite \"" + path + "\" not found (no .vec.json or .png under " + m_root + ")");
    }
    return e;
}

} // namespace eng
