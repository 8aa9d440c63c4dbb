#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/render/PixelRect.h"
#include "engine/render/SpriteCache.h"

namespace eng {

class Camera;
class Renderer;
class RendererComponent;
class Sprite;
class Texture;

/// Draws the loaded scenes at the end of every frame (the Draw phase): the targets of cameras
/// that have one, then the screen through the main camera, cleared to its background colour; then
/// the overlays (canvas, toasts, video overlay) on top.
///
/// World draw order: sorting layer, then order in layer, then depth-first hierarchy order (active
/// scene first, then persistent objects). A renderer is drawn when it is enabled, its object is
/// active, the camera's culling mask has its layer and the object lies between the clip planes.
///
/// The system keeps its list of renderers and their order between frames. The hierarchy is walked
/// again only when a renderer was made or destroyed or an object above one changed its parent or
/// scene; a renderer switched on or off, shown or hidden, or given another layer or order is
/// found by a look at the renderers alone.
///
/// Holds the sprite cache every SpriteRef loads through (paths under Resources::Root()). One
/// system is current at a time, the latest made. Main thread only.
class RenderSystem : public EngineSystem {
public:
    /// Draws with a renderer the caller keeps alive for the system's lifetime (the app's window).
    explicit RenderSystem(Renderer& renderer);
    /// Draws with a renderer it owns (tests: Renderer::Headless(...)).
    explicit RenderSystem(std::unique_ptr<Renderer> renderer);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The most recently made system still alive, or null.
    static RenderSystem* Current();
    /// Changes whenever a system is made or goes, or the asset root changes: cached sprite
    /// pointers of another generation are stale.
    static uint64_t Generation();

    Renderer& renderer() { return *m_renderer; }
    /// The sprite cache, over Resources::Root(): when the root has changed since, a fresh cache
    /// replaces the old one (and sprites from it are stale).
    SpriteCache& Sprites();
    /// Current()'s sprite at `path`, or null (no system, or no such picture).
    static const Sprite* LoadSprite(std::string_view path);

    /// A texture showing `sprite` and the rectangle of it that does (texture pixels): the
    /// sprite's own for a bitmap; for a vector picture, a texture it is drawn into once, at one
    /// texture pixel per picture unit (at most 1024 on a side). Null when that cannot be made.
    const Texture* SpriteTexture(const Sprite& sprite, PixelRect& rect);

    /// Something drawn over the world each frame, in target pixels (top-left origin), after every
    /// camera. Overlays run in increasing `order`, then in the order they were added.
    using Overlay = std::function<void(Renderer&)>;
    /// Returns an id for RemoveOverlay.
    int AddOverlay(Overlay draw, int order = 0);
    void RemoveOverlay(int id);

    /// The render target a camera with this target id draws into; null until the first frame
    /// that camera drew.
    Texture* TargetTexture(const std::string& id) const;

    /// Writes the picture as a PNG. Headless, the last frame drawn is written at once and the
    /// result returned; in a window the picture is read back during the next frame, before it is
    /// shown (failures are logged) and true is returned.
    bool Screenshot(const std::string& path);

    /// The renderers the main camera would draw this frame, in draw order (for tests and tools).
    std::vector<RendererComponent*> DrawList(const Camera& camera);
    /// How many times the hierarchy was walked for renderers (for tests and benchmarks).
    std::uint64_t HierarchyWalks() const { return m_walks; }

    /// Draws a whole frame now (what the Draw phase does).
    void DrawFrame();
    /// Off, the Draw phase draws nothing: a headless run nobody watches draws only the frame it
    /// writes out, since software drawing costs far more than the game's own frame. On by default.
    void SetFrameDrawing(bool on) { m_frameDrawing = on; }
    void OnPhase(FramePhase phase) override;

private:
    struct OverlayEntry {
        int id;
        int order;
        Overlay draw;
    };
    struct Item {
        RendererComponent* renderer;
        int layer;
        int order;
    };
    struct Baked {
        std::unique_ptr<Texture> texture;
        PixelRect rect;
    };
    // What decides whether and where a renderer is drawn, as last seen.
    struct Seen {
        bool drawable = false;
        int layer = 0;
        int order = 0;
        std::uint64_t lineage = 0; // its object's parents and scene
        bool operator==(const Seen&) const = default;
    };
    struct Known {
        RendererComponent* renderer;
        std::uint64_t rank; // depth-first place in the hierarchy
        Seen seen;
    };

    void Init();
    static Seen Look(const RendererComponent& r);
    void Walk();
    const std::vector<Item>& Collect();
    void DrawWorld(const Camera& camera, const std::vector<Item>& items);
    static bool Sees(const Camera& camera, const RendererComponent& r);

    std::unique_ptr<Renderer> m_owned;
    Renderer* m_renderer;
    std::unique_ptr<SpriteCache> m_sprites;
    std::map<const Sprite*, Baked> m_baked;
    std::map<std::string, std::unique_ptr<Texture>> m_targets;
    std::vector<Known> m_known;     // every renderer of the live scenes, drawable or not
    std::vector<Item> m_items;      // the drawable ones in draw order
    std::vector<Handle<Camera>> m_cameras; // every camera of the live scenes, in hierarchy order
    std::uint64_t m_changesSeen = ~std::uint64_t{0};
    std::uint64_t m_cameraChangesSeen = ~std::uint64_t{0};
    std::uint64_t m_walks = 0;
    std::vector<OverlayEntry> m_overlays;
    int m_nextOverlay = 1;
    std::vector<std::string> m_pendingShots;
    RenderSystem* m_previous = nullptr;
    bool m_frameDrawing = true;
};

} // namespace eng
