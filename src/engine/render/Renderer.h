#pragma once
#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Mesh.h"
#include "engine/render/OnceLog.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace eng {

class PictureTextures;
class Texture;
class VectorPicture;
struct PictureMapping;

/// The canvas the game is laid out on, in pixels: a 9:16 portrait phone screen. The headless
/// target has this size, and a window keeps it as its logical size whatever the window's shape.
inline constexpr int ReferenceWidth = 720;
inline constexpr int ReferenceHeight = 1280;

/// One corner of a triangle list for DrawGeometry: position in target pixels (top-left origin),
/// colour (multiplied with the texture, if any), texture coordinates 0..1 across the texture.
struct RenderVertex {
    Vec2 position;
    Color color = Color::White();
    Vec2 uv;
};

/// Draws into a window or into an offscreen RGBA picture, with the same calls for both.
///
/// Space: every drawing call takes target pixels with SDL's convention, origin at the top-left
/// corner and y growing down, over the current target's logical size (Width() x Height()). The
/// game's maths use a bottom-left origin with y up; convert once at the boundary with YUp()
/// (a transform to compose in front of the caller's own) or FlipY().
///
/// Owns SDL's video subsystem for its lifetime. Main thread only.
/// Textures, sprites and text caches made with it must be destroyed before it.
class Renderer {
public:
    /// An offscreen RGBA surface with SDL's software renderer, `width` x `height` pixels. Needs
    /// no display: picks SDL's dummy video driver unless SDL_VIDEODRIVER names another.
    /// Throws std::runtime_error when SDL cannot start.
    static std::unique_ptr<Renderer> Headless(int width = ReferenceWidth, int height = ReferenceHeight);
    /// A resizable window whose logical size is `width` x `height`: the picture is scaled to the
    /// window and letterboxed to keep its shape. The window opens at that size, or smaller, with
    /// the same shape, when the desktop is smaller. Throws std::runtime_error when SDL cannot start.
    static std::unique_ptr<Renderer> Windowed(const std::string& title, int width = ReferenceWidth,
                                              int height = ReferenceHeight);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const { return m_window == nullptr; }
    /// The window, or null when headless; for the app's event handling.
    SDL_Window* Window() const { return m_window; }
    SDL_Renderer* Native() const { return m_renderer; }
    /// Switches the window to cover its whole display and back to the size and place it had;
    /// does nothing headless. The picture keeps its shape either way, letterboxed inside the
    /// window's real pixels.
    void SetFullscreen(bool on);
    bool IsFullscreen() const { return m_fullscreen; }

    // --- Frame -------------------------------------------------------------------------------

    /// Starts a frame on the screen (or the offscreen picture): no target pushed, no clip, the
    /// whole picture cleared to `clear`.
    void BeginFrame(Color clear);
    /// Ends the frame: shows it in the window; headless, the picture stays readable.
    void EndFrame();
    /// Fills the whole current target with `color`, ignoring the clip rectangle.
    void Clear(Color color);

    /// Output pixels per logical pixel on the current target: a window's scale from its logical
    /// picture to its real pixels, 1 headless and for render targets.
    Vec2 OutputScale() const;

    /// Logical size of the current target in pixels.
    int Width() const;
    int Height() const;
    Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

    // --- Spaces ------------------------------------------------------------------------------

    /// Maps a point between bottom-left and top-left origins over the current target (the same
    /// map both ways).
    Vec2 FlipY(Vec2 p) const { return {p.x, static_cast<float>(Height()) - p.y}; }
    /// The same for a rectangle: its (x, y) stays the corner nearest the origin.
    PixelRect FlipY(const PixelRect& r) const { return {r.x, static_cast<float>(Height()) - r.y - r.h, r.w, r.h}; }
    /// The transform from bottom-left-origin pixels to target pixels, to compose in front of a
    /// world-to-pixel transform: renderer.YUp() * worldToPixels.
    Affine2 YUp() const { return {1, 0, 0, -1, 0, static_cast<float>(Height())}; }

    // --- Drawing (target pixels, top-left origin) --------------------------------------------

    void FillRect(const PixelRect& rect, Color color);
    /// An outline `thickness` pixels wide drawn inside `rect`.
    void DrawRect(const PixelRect& rect, Color color, float thickness = 1);
    /// A line `width` pixels wide with square-cut ends at a and b.
    void DrawLine(Vec2 a, Vec2 b, float width, Color color);
    /// A filled circle, a triangle fan fine enough for its size.
    void FillCircle(Vec2 center, float radius, Color color);
    /// A ring `width` pixels wide centred on the circle's edge.
    void DrawCircle(Vec2 center, float radius, float width, Color color);
    /// Draws the `source` rectangle of `texture` (texture pixels, top-left origin) as a quad.
    /// `imageToPixels` maps the source's own pixel space, origin at source's top-left corner,
    /// y down, to target pixels, so any rotation, scale, shear or mirror can be drawn. The tint
    /// multiplies the texture's colours.
    void DrawTexture(const Texture& texture, const PixelRect& source, const Affine2& imageToPixels,
                     Color tint = Color::White());
    /// Draws a vector picture: `pictureToPixels` maps picture units (y up, origin at the artboard's
    /// bottom-left corner) to target pixels; the tint multiplies its colours. The picture is
    /// rasterised once into a texture at the pixel size it is drawn at, with that tint, and the
    /// texture is copied (turned, mirrored) from then on; it is made again only when the size,
    /// tint or mapping changes. With a `mapping` its points are reshaped first and
    /// `pictureToPixels` maps the laid-out units.
    void DrawPicture(const VectorPicture& picture, const Affine2& pictureToPixels, Color tint = Color::White(),
                     const PictureMapping* mapping = nullptr);
    /// The textures DrawPicture keeps.
    PictureTextures& Pictures() { return *m_pictures; }
    /// Draws `source` of `texture` stretched over the axis-aligned `dest`.
    void DrawTexture(const Texture& texture, const PixelRect& source, const PixelRect& dest,
                     Color tint = Color::White());
    /// An indexed triangle list (three indices per triangle), textured when `texture` is given.
    void DrawGeometry(std::span<const RenderVertex> vertices, std::span<const int> indices,
                      const Texture* texture = nullptr);
    /// Draws a mesh whose positions `toPixels` maps to target pixels, its colours multiplied by
    /// `tint`. Opaque triangles skip blending.
    void DrawMesh(const Mesh& mesh, const Affine2& toPixels, Color tint = Color::White());
    /// As DrawMesh, but adds the mesh's colours (times their alpha) onto the target: glows and
    /// shine bands.
    void DrawMeshAdditive(const Mesh& mesh, const Affine2& toPixels, Color tint = Color::White());

    // --- Clipping ----------------------------------------------------------------------------

    /// Limits drawing to `rect` intersected with the clip already in force on this target.
    void PushClip(const PixelRect& rect);
    /// Restores the clip in force before the matching PushClip.
    void PopClip();
    /// The clip in force: the whole target when none is pushed.
    PixelRect ClipRect() const;

    // --- Render targets ----------------------------------------------------------------------

    /// A transparent `width` x `height` texture to draw into with PushTarget and to draw with
    /// like any texture afterwards. Null when the renderer cannot make one.
    std::unique_ptr<Texture> CreateTarget(int width, int height);
    /// Sends drawing to `target` (made by CreateTarget) until the matching PopTarget. The target
    /// starts with no clip and keeps its pixels; Clear it first to start afresh. Width(),
    /// Height() and YUp() then refer to it.
    void PushTarget(Texture& target);
    void PopTarget();

    // --- Textures and read-back --------------------------------------------------------------

    /// Loads a picture file (PNG or any format SDL_image reads). Null on failure; LastError()
    /// says why.
    std::unique_ptr<Texture> LoadTexture(const std::string& file);
    /// A texture holding `pixels`. Null on failure.
    std::unique_ptr<Texture> CreateTexture(const PixelBuffer& pixels);
    /// A texture holding a copy of `surface` (which the caller keeps). Null on failure.
    std::unique_ptr<Texture> CreateTexture(SDL_Surface* surface);
    /// The current target's pixels. Headless and for targets, at its logical size; for a
    /// window, the whole window at its own resolution (letterbox bars included), read before
    /// EndFrame.
    PixelBuffer ReadPixels();
    /// Writes ReadPixels() to a PNG file; false (and LastError()) on failure.
    bool SaveScreenshot(const std::string& path);
    /// The last SDL failure seen by LoadTexture, CreateTexture, CreateTarget or SaveScreenshot.
    const std::string& LastError() const { return m_lastError; }

private:
    struct Level {
        Texture* target = nullptr; // null: the screen or offscreen picture
        std::vector<PixelRect> clips; // each already intersected with the one below
    };

    Renderer(int width, int height);
    void StartSdl(bool headless);
    void FitWindow();
    void ApplyClip();
    bool Drawable() const { return !m_clipEmpty; }
    bool Usable(const SDL_Vertex* vertices, int count);
    void Submit(const SDL_Vertex* vertices, int count, const int* indices, int indexCount, const Texture* texture,
                bool opaque);
    // How untextured triangles meet what is under them (textured ones always blend).
    enum class Blend { Replace, Alpha, Add };
    void Rasterise(const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                   const Texture* texture, Blend blend);
    void DrawScratch(Color color);
    // What DrawTexture does once the tint is settled: SDL's copy, turn or flip, or triangles.
    void CopyTexture(const Texture& texture, const PixelRect& source, const Affine2& imageToPixels, Rgba8 tint);
    // A kept copy of `texture` with `tint` multiplied in, or null where SDL's colour modulation
    // is to be used (a tint changing every frame).
    const Texture* Tinted(const Texture& texture, Rgba8 tint);
    struct TintSeen {
        Rgba8 tint;
        std::uint64_t frame = 0;
    };
    // Blends `c` over the whole current target, as a fill does.
    void FillAll(Rgba8 c);
    // Fills whole pixels of the screen (not a render target) with `c` on SDL's fastest path:
    // a plain fill when opaque, else a constant-alpha copy of a kept alpha-less texture of the
    // colour. False when it cannot (on a target, or no such texture).
    bool ScreenFill(const PixelRect& rect, Rgba8 c);
    // A `width` x `height` texture of the colour `c` (its alpha left out), laid out as the screen.
    std::unique_ptr<Texture> SolidTexture(int width, int height, Rgba8 c);
    bool MeshVertices(const Mesh& mesh, const Affine2& toPixels, Color tint);

    std::unique_ptr<PictureTextures> m_pictures;
    std::unordered_map<std::uint64_t, TintSeen> m_tints; // by texture serial, the latest tint asked for
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    int m_width, m_height;
    bool m_fullscreen = false;
    int m_outputW = 0, m_outputH = 0;      // the window's pixels the letterbox was laid out for
    int m_windowedX = 0, m_windowedY = 0;  // where the window was before covering its display
    int m_windowedW = 0, m_windowedH = 0;
    bool m_sdlStarted = false;
    std::vector<Level> m_levels;
    bool m_clipEmpty = false;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<SDL_Vertex> m_seamless;     // a triangle list with no rectangle pairs (Rasterise)
    std::vector<int> m_seamlessIndices;
    Mesh m_scratch;
    std::string m_lastError;
    OnceLog m_warnings; // misuse and refused geometry, which would otherwise repeat every frame
};

} // namespace eng
