#pragma once
#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace eng {

class Renderer;
class Texture;

/// A reshaping of a picture's points before it is drawn, such as a nine-slice layout (the corners
/// keep their size, the middle stretches). `map` takes picture units to laid-out units, and `size`
/// is the laid-out artboard in those units. `key` names the reshaping: two mappings with equal keys
/// must map every point alike (a nine-slice puts its four borders and its laid-out size there).
struct PictureMapping {
    std::array<float, 8> key{};
    Vec2 size;
    std::function<Vec2(Vec2)> map;
};

/// What a kept texture shows: `id` names a drawing that looks the same from frame to frame (a
/// picture, a piece of terrain as built), `width` x `height` the pixel size its units were drawn at,
/// then the tint and reshaping it was drawn with. Equal keys must show the same pixels.
struct PictureKey {
    std::uint64_t id = 0;
    int width = 0, height = 0;
    Rgba8 tint{255, 255, 255, 255};
    std::array<float, 8> mapping{};
    /// Where between pixels an upright drawing's origin falls, in quarters of a pixel each way
    /// (1 + 4 x + y), so its edges land as its triangles' would; 0 for any place (turned or
    /// mirrored drawings). Set by Draw.
    std::uint8_t phase = 0;
    bool operator==(const PictureKey&) const = default;
};

/// A drawing to rasterise into a texture: what it covers, in its own units (y up), and how to draw
/// it, given the map from those units to the texture's pixels.
struct PictureDrawing {
    Vec2 lo, hi;
    std::function<void(Renderer&, const Affine2& unitsToImage)> draw;
};

/// Drawings rasterised into textures, once for each size they are drawn at, and kept while they
/// are drawn. Software rasterisers fill untextured triangles many times slower than they copy a
/// texture, so a picture that keeps its size costs a copy a frame instead of its triangles; a
/// turned or moved picture keeps its texture, only a new pixel size, tint or mapping makes a new
/// one. Owned by the Renderer; main thread only.
class PictureTextures {
public:
    /// The most texture memory kept across frames, in bytes; beyond it the textures drawn longest
    /// ago go first (never one drawn in the current frame).
    static constexpr std::size_t kBudgetBytes = 96u << 20;
    /// Frames a texture is kept without being drawn.
    static constexpr int kKeptFrames = 120;
    /// Drawings larger than this on a side are not kept: their callers draw them directly.
    static constexpr int kMaxSide = 4096;

    explicit PictureTextures(Renderer& renderer);
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    /// A fresh drawing id for PictureKey: ids are never reused in a run.
    static std::uint64_t NewId();

    /// The pixel size of `size` units drawn through `unitsToPixels` (the lengths of its axes, so
    /// a turn does not change it) on the renderer's output: a window scaling its logical picture
    /// up shows more pixels than the logical ones, and a texture made for the logical size would
    /// be stretched. Rounded, at least 1; false when it is nothing or too large.
    bool PixelSize(Vec2 size, const Affine2& unitsToPixels, int& width, int& height) const;

    /// Draws the drawing under `key` through `unitsToPixels`, from its texture; `size` is what
    /// the key's width and height measure, in the drawing's units. On a miss `make` says what to
    /// rasterise, at key.width / size.x pixels per unit across (key.height / size.y up). False
    /// when no texture could be made: the caller draws it directly.
    bool Draw(const PictureKey& key, Vec2 size, const Affine2& unitsToPixels,
              const std::function<PictureDrawing()>& make);
    /// As Draw, but hands back the texture and the map from its pixels to the drawing's units
    /// instead of drawing it; a null texture when none could be made.
    struct Kept {
        const Texture* texture = nullptr;
        Affine2 imageToUnits;
    };
    Kept Get(const PictureKey& key, Vec2 size, const std::function<PictureDrawing()>& make);
    /// The texture kept under `key`, made by `make` when there is none (a texture that needs no
    /// rasterising, such as a plain colour); null when it cannot be made.
    const Texture* Keep(const PictureKey& key, const std::function<std::unique_ptr<Texture>()>& make);
    /// The texture kept under `key` (marked as drawn this frame), or null; makes nothing.
    const Texture* Find(const PictureKey& key);
    /// Frames started so far.
    std::uint64_t Frame() const { return m_frame; }

    /// Starts a frame: textures not drawn for kKeptFrames go, and the oldest while over budget.
    void NewFrame();
    /// Drops every texture.
    void Clear();

    /// How many textures are kept, and their bytes.
    std::size_t Count() const { return m_entries.size(); }
    std::size_t Bytes() const { return m_bytes; }
    /// How many rasterisations were done so far (for tests and benchmarks).
    std::uint64_t Rasterised() const { return m_rasterised; }

private:
    struct KeyHash {
        std::size_t operator()(const PictureKey& k) const;
    };
    struct Entry {
        std::unique_ptr<Texture> texture;
        Affine2 imageToUnits;
        std::uint64_t lastFrame = 0;
        std::size_t bytes = 0;
    };
    Entry Make(const PictureKey& key, Vec2 size, const PictureDrawing& drawing);
    void Evict(std::size_t budget);

    Renderer& m_renderer;
    std::unordered_map<PictureKey, Entry, KeyHash> m_entries;
    std::uint64_t m_frame = 1;
    std::size_t m_bytes = 0;
    std::uint64_t m_rasterised = 0;
};

} // namespace eng
