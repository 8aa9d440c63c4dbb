#pragma once
#include "engine/render/OnceLog.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class Renderer;

/// Loads sprites by resource path, without extension, from an asset root and keeps them for
/// the run: "<root>/<path>.vec.json" (a vector picture) when it exists, else "<root>/<path>.png"
/// (the whole texture, pivot at its centre, 100 pixels per unit). Must be destroyed before the
/// Renderer. Main thread only.
class SpriteCache {
public:
    /// Loads from the build's asset folder.
    explicit SpriteCache(Renderer& renderer);
    SpriteCache(Renderer& renderer, std::string assetRoot);

    /// The sprite at `resourcePath` ("UI/gunpicture/1_00"), or null when it is missing, broken,
    /// or the path is refused (absolute, or with ".."). Each failure is logged once; a failed
    /// path is not looked for again. The sprite lives as long as the cache.
    const Sprite* Load(std::string_view resourcePath);
    const std::string& AssetRoot() const { return m_root; }

private:
    struct Entry {
        std::unique_ptr<Texture> texture;
        std::unique_ptr<VectorPicture> picture;
        std::unique_ptr<Sprite> sprite; // null for a path that failed
    };
    Entry Resolve(const std::string& path);

    Renderer& m_renderer;
    std::string m_root;
    std::unordered_map<std::string, Entry> m_entries;
    OnceLog m_log;
};

} // namespace eng
