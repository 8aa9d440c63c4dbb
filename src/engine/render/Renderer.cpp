#include "engine/render/Renderer.h"

#include "engine/render/PictureTextures.h"
#include "engine/render/Tessellation.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdexcept>

namespace eng {
namespace {

// CreateTexture, ReadPixels and SaveScreenshot all pass width * 4 as the row pitch, which holds
// only while a pixel takes four bytes.
static_assert(sizeof(Rgba8) == 4, "read-back relies on Rgba8 being the RGBA32 byte layout");

// Beyond this a software rasteriser's fixed-point maths overflows; nothing that far out is
// on screen anyway.
constexpr float MaxCoordinate = 1e7f;

SDL_Color ToSdl(Rgba8 c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

Renderer::Renderer(int width, int height)
    : m_pictures(std::make_unique<PictureTextures>(*this)), m_width(width), m_height(height), m_levels(1) {}

Renderer::~Renderer() {
    m_pictures.reset(); // its textures go before the SDL renderer that made them
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Sets m_sdlStarted only on success, so the destructor never gives back a subsystem reference that
// was not obtained.
void Renderer::StartSdl(bool headless) {
    if (m_width <= 0 || m_height <= 0) throw std::runtime_error("Renderer: size must be positive");
    // Headless needs no display; an explicit SDL_VIDEODRIVER still wins over this hint.
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The hint is process-wide, so it is dropped as soon as the driver is chosen; otherwise a
    // later windowed start would also pick the dummy driver.
    if (headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed != 0) throw std::runtime_error(std::string("Renderer: SDL video: ") + SDL_GetError());
    m_sdlStarted = true;
}

// The surface is the picture itself: the software renderer writes straight into its memory, so it
// has to live as long as the renderer. A failed surface leaves m_renderer null, and one check
// covers both failures.
std::unique_ptr<Renderer> Renderer::Headless(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer(width, height));
    r->StartSdl(true);
    r->m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (r->m_surface) r->m_renderer = SDL_CreateSoftwareRenderer(r->m_surface);
    if (!r->m_renderer) throw std::runtime_error(std::string("Renderer: offscreen target: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(r->m_renderer, SDL_BLENDMODE_BLEND);
    return r;
}

// The scale hint is set before any texture exists because SDL reads it when a texture is created.
// An accelerated renderer is tried first, then a software one, and only the failure of both
// throws.
std::unique_ptr<Renderer> Renderer::Windowed(const std::string& title, int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer(width, height));
    r->StartSdl(false);
    // Sprites are scaled with the window, so filter them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    int ww = width, wh = height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // One factor for both sides keeps the shape, and 1.0 as a candidate stops the window from
        // growing beyond the requested size. For 720 x 1280 on a usable area of 1920 x 1040 the
        // candidates are 1, 2.4 and about 0.73, so the window opens at roughly 526 x 936.
        float s = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(width),
                            0.9f * static_cast<float>(usable.h) / static_cast<float>(height)});
        ww = std::max(1, static_cast<int>(static_cast<float>(width) * s));
        wh = std::max(1, static_cast<int>(static_cast<float>(height) * s));
    }
    r->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!r->m_window) throw std::runtime_error(std::string("Renderer: window: ") + SDL_GetError());
    r->m_renderer = SDL_CreateRenderer(r->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r->m_renderer) r->m_renderer = SDL_CreateRenderer(r->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->m_renderer) throw std::runtime_error(std::string("Renderer: ") + SDL_GetError());
    // From here on drawing coordinates are logical ones, whatever size the window was opened at or
    // is dragged to.
    SDL_RenderSetLogicalSize(r->m_renderer, width, height);
    SDL_SetRenderDrawBlendMode(r->m_renderer, SDL_BLENDMODE_BLEND);
    return r;
}

void Renderer::SetFullscreen(bool on) {
    if (!m_window || on == m_fullscreen) return;
    // SDL's desktop full screen asks the window manager for it; under X without one, nobody
    // answers, yet SDL takes the window to be the desktop's size and lays the picture out for
    // pixels the window does not have. A borderless window over the whole display is full screen
    // on any desktop, and its real size comes back to SDL as an ordinary resize.
    if (on) {
        SDL_Rect display;
        int index = SDL_GetWindowDisplayIndex(m_window);
        if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &display) != 0 || display.w <= 0 || display.h <= 0) return;
        SDL_GetWindowPosition(m_window, &m_windowedX, &m_windowedY);
        SDL_GetWindowSize(m_window, &m_windowedW, &m_windowedH);
        SDL_SetWindowBordered(m_window, SDL_FALSE);
        SDL_SetWindowPosition(m_window, display.x, display.y);
        SDL_SetWindowSize(m_window, display.w, display.h);
        SDL_RaiseWindow(m_window);
    } else {
        SDL_SetWindowBordered(m_window, SDL_TRUE);
        SDL_SetWindowSize(m_window, m_windowedW, m_windowedH);
        SDL_SetWindowPosition(m_window, m_windowedX, m_windowedY);
    }
    m_fullscreen = on;
}

void Renderer::FitWindow() {
    int w = 0, h = 0;
    if (!m_window || SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || (w == m_outputW && h == m_outputH)) return;
    m_outputW = w;
    m_outputH = h;
    // The window's pixels changed (a resize, full screen or back, a move to another display):
    // SDL lays the logical picture out again in them, as large as fits with its shape kept,
    // centred between bars, whether or not a size event was seen.
    SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
}

void Renderer::BeginFrame(Color clear) {
    if (m_levels.size() > 1 || !m_levels.back().clips.empty())
        m_warnings.Warn("frame-leftover", "Renderer: a target or clip was still pushed when the frame began");
    m_levels.assign(1, Level{});
    FitWindow();
    m_pictures->NewFrame();
    std::erase_if(m_tints, [frame = m_pictures->Frame()](const auto& e) { return e.second.frame + 2 < frame; });
    SDL_SetRenderTarget(m_renderer, nullptr);
    ApplyClip();
    if (m_window) {
        // A window of another shape shows the picture between black bars.
        Clear(Color::Black());
        FillRect({0, 0, static_cast<float>(m_width), static_cast<float>(m_height)}, clear);
    } else {
        Clear(clear);
    }
}

void Renderer::EndFrame() { SDL_RenderPresent(m_renderer); }

void Renderer::Clear(Color color) {
    Rgba8 c = Rgba8::From(color);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_renderer);
}

Vec2 Renderer::OutputScale() const {
    if (!m_window || m_levels.back().target) return {1, 1};
    float sx = 1, sy = 1;
    SDL_RenderGetScale(m_renderer, &sx, &sy);
    return {sx > 0 ? sx : 1, sy > 0 ? sy : 1};
}

int Renderer::Width() const {
    const Texture* t = m_levels.back().target;
    return t ? t->Width() : m_width;
}

int Renderer::Height() const {
    const Texture* t = m_levels.back().target;
    return t ? t->Height() : m_height;
}

void Renderer::FillRect(const PixelRect& area, Color color) {
    if (!Drawable() || area.Empty()) return;
    Rgba8 c = Rgba8::From(color);
    if (c.a == 0) return;
    // The pixels SDL's triangles over it would fill: from the one each edge falls in, to the one
    // before where the far edge falls.
    float x0 = std::floor(area.x), y0 = std::floor(area.y);
    PixelRect rect{x0, y0, std::floor(area.Right()) - x0, std::floor(area.Bottom()) - y0};
    if (rect.Empty()) return;
    // SDL's software renderer blends a filled rectangle pixel by pixel at about five times the
    // cost of copying an alpha-less texture of the screen's own layout with a constant alpha, for
    // which it has a fast path. So a large translucent fill on the screen (a dimming mask) is
    // such a copy of a kept texture of its colour, whatever its alpha; on a render target, whose
    // own alpha must come out right, it is a copy of a translucent texture of the colour.
    if (c.a < 255 && rect.w * rect.h >= 64 * 64 && ScreenFill(rect, c)) return;
    if (c.a < 255 && rect.w * rect.h >= 64 * 64) {
        static const std::uint64_t solid = PictureTextures::NewId();
        PictureKey key{solid, 0, 0, c};
        Vec2 size{rect.w, rect.h};
        // Units: pixels of the rectangle, y up from its bottom-left corner.
        Affine2 toPixels{1, 0, 0, -1, rect.x, rect.y + rect.h};
        if (m_pictures->PixelSize(size, toPixels, key.width, key.height) &&
            m_pictures->Draw(key, size, toPixels, [&] {
                return PictureDrawing{{0, 0}, size, [c](Renderer& r, const Affine2&) { r.FillAll(c); }};
            }))
            return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(m_renderer, &r);
}

bool Renderer::ScreenFill(const PixelRect& rect, Rgba8 c) {
    if (m_levels.back().target || rect.Empty()) return false;
    if (c.a == 255) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
        SDL_RenderFillRectF(m_renderer, &r);
        return true;
    }
    static const std::uint64_t plain = PictureTextures::NewId();
    PictureKey key{plain, 0, 0, Rgba8{c.r, c.g, c.b, 255}};
    Vec2 size{rect.w, rect.h};
    Affine2 toPixels{1, 0, 0, 1, rect.x, rect.y};
    if (!m_pictures->PixelSize(size, toPixels, key.width, key.height)) return false;
    const Texture* t = m_pictures->Keep(key, [&] { return SolidTexture(key.width, key.height, key.tint); });
    if (!t) return false;
    CopyTexture(*t, {0, 0, t->Size().x, t->Size().y}, Affine2{rect.w / t->Size().x, 0, 0, rect.h / t->Size().y, rect.x, rect.y},
                Rgba8{255, 255, 255, c.a});
    return true;
}

std::unique_ptr<Texture> Renderer::SolidTexture(int width, int height, Rgba8 c) {
    // The screen's layout without its alpha: SDL blends such a texture with a constant alpha
    // on its fast path only when the colour channels sit where the screen's do.
    Uint32 screen = m_surface ? m_surface->format->format : SDL_GetWindowPixelFormat(m_window);
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (!SDL_PixelFormatEnumToMasks(screen, &bpp, &r, &g, &b, &a) || bpp != 32) return nullptr;
    Uint32 format = SDL_MasksToPixelFormatEnum(32, r, g, b, 0);
    SDL_PixelFormat* layout = format == SDL_PIXELFORMAT_UNKNOWN ? nullptr : SDL_AllocFormat(format);
    if (!layout) return nullptr;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                               SDL_MapRGB(layout, c.r, c.g, c.b));
    SDL_FreeFormat(layout);
    SDL_Texture* t = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t || SDL_UpdateTexture(t, nullptr, pixels.data(), width * 4) != 0) {
        m_lastError = SDL_GetError();
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(t, width, height, false);
    texture->SetOpaque(true);
    return texture;
}

void Renderer::FillAll(Rgba8 c) {
    SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(m_renderer, nullptr);
}

// The sides run between the top and bottom bars, so no corner is covered twice and a translucent
// outline keeps an even tone. Thickness is capped at half the shorter side: for a 10 x 6 rectangle
// and thickness 4, t is 3, the two bars fill it and the sides have height 0. The negated test also
// turns away a NaN thickness.
void Renderer::DrawRect(const PixelRect& rect, Color color, float thickness) {
    float t = std::min({thickness, rect.w * 0.5f, rect.h * 0.5f});
    if (!(t > 0)) return;
    FillRect({rect.x, rect.y, rect.w, t}, color);
    FillRect({rect.x, rect.Bottom() - t, rect.w, t}, color);
    FillRect({rect.x, rect.y + t, t, rect.h - 2 * t}, color);
    FillRect({rect.Right() - t, rect.y + t, t, rect.h - 2 * t}, color);
}

// The shape helpers build their vertices in white, so the tint given here becomes the final
// colour. Clearing afterwards is essential even when nothing was drawn, because the helpers append
// to m_scratch and the next shape would otherwise include this one.
void Renderer::DrawScratch(Color color) {
    DrawMesh(m_scratch, Affine2{}, color);
    m_scratch.Clear();
}

void Renderer::DrawLine(Vec2 a, Vec2 b, float width, Color color) {
    const Vec2 pts[2] = {a, b};
    StrokePath(m_scratch, pts, false, StrokeStyle{width}, Rgba8{255, 255, 255, 255}, 1);
    DrawScratch(color);
}

// Vertex c is the centre and the rim follows from c + 1. The modulo closes the fan: with 8
// segments the last triangle is c, c + 8, c + 1.
void Renderer::FillCircle(Vec2 center, float radius, Color color) {
    if (!(radius > 0)) return;
    const Rgba8 white{255, 255, 255, 255};
    int segments = CurveSegments(radius, 1);
    int c = m_scratch.AddVertex(center, white);
    for (int i = 0; i < segments; ++i) {
        float t = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        m_scratch.AddVertex(center + Vec2{std::cos(t), std::sin(t)} * radius, white);
    }
    for (int i = 0; i < segments; ++i) m_scratch.AddTriangle(c, c + 1 + i, c + 1 + (i + 1) % segments);
    DrawScratch(color);
}

// The segment count is taken from the outer edge of the ring, where facets show most: radius 50
// and width 10 are measured as 55.
void Renderer::DrawCircle(Vec2 center, float radius, float width, Color color) {
    if (!(radius > 0)) return;
    std::vector<Vec2> ring;
    AppendEllipseRing(ring, center, {radius, radius}, CurveSegments(radius + width * 0.5f, 1));
    StrokePath(m_scratch, ring, true, StrokeStyle{width}, Rgba8{255, 255, 255, 255}, 1);
    DrawScratch(color);
}

void Renderer::DrawTexture(const Texture& texture, const PixelRect& source, const Affine2& imageToPixels,
                           Color tint) {
    if (!Drawable()) return;
    Rgba8 c = Rgba8::From(tint);
    if (c.a == 0) return;
    // SDL's software renderer copies with colour or alpha modulation through a generic path about
    // ten times slower than a plain copy: a tint that holds (text in its colour, a greyed icon)
    // is drawn from a kept copy with the tint multiplied in.
    if (c != Rgba8{255, 255, 255, 255} && !texture.IsTarget())
        if (const Texture* tinted = Tinted(texture, c)) {
            CopyTexture(*tinted, source, imageToPixels, Rgba8{255, 255, 255, 255});
            return;
        }
    CopyTexture(texture, source, imageToPixels, c);
}

const Texture* Renderer::Tinted(const Texture& texture, Rgba8 c) {
    PictureKey key{texture.Serial(), texture.Width(), texture.Height(), c};
    if (const Texture* kept = m_pictures->Find(key)) return kept;
    // Asked for with another tint in the frame before: a fade, which would make a copy a frame.
    std::uint64_t frame = m_pictures->Frame();
    TintSeen& seen = m_tints[texture.Serial()];
    bool changing = seen.frame + 1 == frame && seen.tint != c;
    seen = {c, frame};
    if (changing) return nullptr;
    Vec2 size = texture.Size();
    PictureTextures::Kept kept = m_pictures->Get(key, size, [&] {
        return PictureDrawing{{0, 0}, size, [&texture, c, size](Renderer& r, const Affine2& toImage) {
                                  // Units are the texture's pixels, y up.
                                  r.CopyTexture(texture, {0, 0, size.x, size.y}, toImage * Affine2{1, 0, 0, -1, 0, size.y}, c);
                              }};
    });
    return kept.texture;
}

void Renderer::CopyTexture(const Texture& texture, const PixelRect& source, const Affine2& imageToPixels, Rgba8 c) {
    const Affine2& m = imageToPixels;
    float sx = Vec2{m.a, m.b}.Length(), sy = Vec2{m.c, m.d}.Length();
    bool wholePixels = source.x == std::floor(source.x) && source.y == std::floor(source.y) &&
                       source.w == std::floor(source.w) && source.h == std::floor(source.h);
    // SDL copies a turned, scaled or mirrored rectangle many times faster than its software
    // rasteriser fills textured triangles, so every transform without shear goes that way.
    if (wholePixels && sx > 0 && sy > 0 && std::fabs(m.a * m.c + m.b * m.d) <= 1e-4f * sx * sy) {
        Vec2 centre = m.Apply({source.w * 0.5f, source.h * 0.5f});
        float w = sx * source.w, h = sy * source.h;
        // Within a pixel of the source's own size, copy it pixel for pixel: a scaled copy costs a
        // software renderer several times more and shows no more.
        if (std::fabs(w - source.w) < 1 && std::fabs(h - source.h) < 1) {
            w = source.w;
            h = source.h;
        }
        SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        if (!(std::fabs(dst.x) + dst.w < MaxCoordinate && std::fabs(dst.y) + dst.h < MaxCoordinate)) return;
        SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
                     static_cast<int>(source.h)};
        // A positive angle turns clockwise on a y-down target, as SDL's does.
        double angle = std::atan2(m.b, m.a) * Rad2Deg;
        bool mirrored = m.Det() < 0;
        // A half turn is a flip both ways, and mirrored it is a flip left to right: SDL copies
        // flips exactly, while a turn goes through its rotation, which rounds pixels its own way.
        SDL_RendererFlip flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        if (std::fabs(std::fabs(angle) - 180) < 1e-3) {
            angle = 0;
            flip = mirrored ? SDL_FLIP_HORIZONTAL : static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
        }
        SDL_SetTextureColorMod(texture.Native(), c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture.Native(), c.a);
        // An opaque picture copied square to the target covers what is under it anyway; a turned
        // one leaves transparent corners, which must blend.
        SDL_SetTextureBlendMode(texture.Native(), texture.Opaque() && c.a == 255 && angle == 0 ? SDL_BLENDMODE_NONE
                                                                                               : SDL_BLENDMODE_BLEND);
        if (angle == 0) {
            // Whole pixels, as the triangles of a picture would fall.
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
        }
        bool whole = src.x == 0 && src.y == 0 && src.w == texture.Width() && src.h == texture.Height();
        if (angle == 0 && whole && texture.Uniform() &&
            ScreenFill({dst.x, dst.y, dst.w, dst.h}, *texture.Uniform() * c)) {
            // done: a plain colour's copy is a fill
        } else if (angle == 0 && flip == SDL_FLIP_NONE && whole && w == source.w && h == source.h &&
            !texture.Regions().empty() && c == Rgba8{255, 255, 255, 255}) {
            for (const Texture::Region& region : texture.Regions()) {
                const PixelRect& part = region.rect;
                SDL_Rect from{static_cast<int>(part.x), static_cast<int>(part.y), static_cast<int>(part.w),
                              static_cast<int>(part.h)};
                SDL_FRect to{dst.x + part.x, dst.y + part.y, part.w, part.h};
                SDL_SetTextureBlendMode(texture.Native(), region.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopyF(m_renderer, texture.Native(), &from, &to);
            }
        } else if (angle == 0 && flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(m_renderer, texture.Native(), &src, &dst);
        } else
            SDL_RenderCopyExF(m_renderer, texture.Native(), &src, &dst, angle, nullptr, flip);
        return;
    }
    SDL_SetTextureBlendMode(texture.Native(), SDL_BLENDMODE_BLEND);
    float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
    const Vec2 corners[4] = {{0, 0}, {source.w, 0}, {source.w, source.h}, {0, source.h}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.Apply(corners[i]);
        v[i] = {{p.x, p.y}, ToSdl(c), {(source.x + corners[i].x) / tw, (source.y + corners[i].y) / th}};
    }
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    Submit(v, 4, quad, 6, &texture, false);
}

void Renderer::DrawPicture(const VectorPicture& picture, const Affine2& pictureToPixels, Color tint,
                           const PictureMapping* mapping) {
    if (!Drawable()) return;
    const Affine2& m = pictureToPixels;
    Vec2 size = mapping ? mapping->size : picture.Size();
    float w = size.x * Vec2{m.a, m.b}.Length(), h = size.y * Vec2{m.c, m.d}.Length();
    // Squashed to nothing (a scale tween from 0), it covers no pixel.
    if (!(w > 0 && h > 0) || !(size.x > 0 && size.y > 0)) return;
    auto mesh = [&](float scale) {
        Mesh out = picture.MeshFor(scale);
        if (mapping && mapping->map)
            for (Vec2& p : out.positions) p = mapping->map(p);
        return out;
    };
    PictureKey key{picture.Id(), 0, 0, Rgba8::From(tint), mapping ? mapping->key : std::array<float, 8>{}};
    if (m_pictures->PixelSize(size, m, key.width, key.height)) {
        bool drawn = m_pictures->Draw(key, size, m, [&] {
            float scale = std::max(static_cast<float>(key.width) / size.x, static_cast<float>(key.height) / size.y);
            auto shared = std::make_shared<Mesh>(mesh(scale));
            // Outlines and shadows may reach past the artboard; the texture holds all that is drawn.
            PictureDrawing d{{0, 0}, size, nullptr};
            for (Vec2 p : shared->positions) {
                d.lo = {std::min(d.lo.x, p.x), std::min(d.lo.y, p.y)};
                d.hi = {std::max(d.hi.x, p.x), std::max(d.hi.y, p.y)};
            }
            d.draw = [shared, tint](Renderer& r, const Affine2& toImage) { r.DrawMesh(*shared, toImage, tint); };
            return d;
        });
        if (drawn) return;
    }
    // Too large for a texture, or none could be made: the triangles themselves.
    DrawMesh(mesh(std::max(w / size.x, h / size.y)), m, tint);
}

// An empty source is rejected before its sizes are used as divisors. The map has no shear, so
// whole-pixel sources end up on the copy path: 100 x 50 onto 200 x 200 gives scales of 2 and 4.
void Renderer::DrawTexture(const Texture& texture, const PixelRect& source, const PixelRect& dest, Color tint) {
    if (source.Empty()) return;
    Affine2 map{dest.w / source.w, 0, 0, dest.h / source.h, dest.x, dest.y};
    DrawTexture(texture, source, map, tint);
}

// Blending is decided for the whole list: a single vertex below full alpha makes every triangle
// blend. Textured lists count as translucent, since the picture may have alpha of its own.
void Renderer::DrawGeometry(std::span<const RenderVertex> vertices, std::span<const int> indices,
                            const Texture* texture) {
    m_vertices.resize(vertices.size());
    bool opaque = texture == nullptr;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const RenderVertex& rv = vertices[i];
        Rgba8 c = Rgba8::From(rv.color);
        opaque = opaque && c.a == 255;
        m_vertices[i] = {{rv.position.x, rv.position.y}, ToSdl(c), {rv.uv.x, rv.uv.y}};
    }
    Submit(m_vertices.data(), static_cast<int>(m_vertices.size()), indices.data(),
           static_cast<int>(indices.size()), texture, opaque);
}

// Fills m_vertices for the two mesh methods, which must use it before another draw overwrites it.
// False means there is nothing to draw; one unusable vertex drops the whole mesh, even if no
// triangle refers to it.
bool Renderer::MeshVertices(const Mesh& mesh, const Affine2& toPixels, Color tint) {
    if (!Drawable() || mesh.Empty()) return false;
    Rgba8 t = Rgba8::From(tint);
    m_vertices.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec2 p = toPixels.Apply(mesh.positions[i]);
        m_vertices[i] = {{p.x, p.y}, ToSdl(mesh.colors[i] * t), {0, 0}};
    }
    return Usable(m_vertices.data(), static_cast<int>(m_vertices.size()));
}

// Goes out in one call without splitting, because opaque triangles must be added as well and may
// not replace what lies under them.
void Renderer::DrawMeshAdditive(const Mesh& mesh, const Affine2& toPixels, Color tint) {
    if (!MeshVertices(mesh, toPixels, tint)) return;
    Rasterise(m_vertices.data(), static_cast<int>(m_vertices.size()), mesh.indices.data(),
              static_cast<int>(mesh.indices.size()), nullptr, Blend::Add);
}

void Renderer::DrawMesh(const Mesh& mesh, const Affine2& toPixels, Color tint) {
    if (!MeshVertices(mesh, toPixels, tint)) return;
    // Blending costs SDL's software rasteriser a scratch surface per triangle, so only the
    // translucent stretches of the list are blended, in the list's order.
    const std::vector<int>& idx = mesh.indices;
    auto opaque = [&](std::size_t tri) {
        return m_vertices[idx[tri]].color.a == 255 && m_vertices[idx[tri + 1]].color.a == 255 &&
               m_vertices[idx[tri + 2]].color.a == 255;
    };
    std::size_t start = 0;
    bool runOpaque = opaque(0);
    // The loop runs one step past the last triangle so that the final run is sent too. With
    // triangles opaque, opaque, translucent, opaque (12 indices), runs are sent at tri 6, 9 and
    // 12, covering indices 0-5, 6-8 and 9-11.
    for (std::size_t tri = 3; tri <= idx.size(); tri += 3) {
        if (tri < idx.size() && opaque(tri) == runOpaque) continue;
        Rasterise(m_vertices.data(), static_cast<int>(m_vertices.size()), idx.data() + start,
                  static_cast<int>(tri - start), nullptr, runOpaque ? Blend::Replace : Blend::Alpha);
        start = tri;
        if (tri < idx.size()) runOpaque = !runOpaque;
    }
}

bool Renderer::Usable(const SDL_Vertex* vertices, int count) {
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint& p = vertices[i].position;
        // Written as a negated "less than" so that NaN, for which every comparison is false, is
        // rejected along with infinities and distant points.
        if (!(std::fabs(p.x) < MaxCoordinate && std::fabs(p.y) < MaxCoordinate)) {
            m_warnings.Warn("far-vertex", "Renderer: skipped geometry with a vertex that is not finite or "
                                          "far outside any target");
            return false;
        }
    }
    return true;
}

// The checked way into Rasterise for lists that have not passed through MeshVertices, which makes
// the same clip and coordinate checks itself.
void Renderer::Submit(const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                      const Texture* texture, bool opaque) {
    if (!Drawable() || count == 0 || indexCount == 0 || !Usable(vertices, count)) return;
    Rasterise(vertices, count, indices, indexCount, texture, opaque ? Blend::Replace : Blend::Alpha);
}

void Renderer::Rasterise(const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                         const Texture* texture, Blend blend) {
    // SDL's software renderer redraws two consecutive triangles that share two indices and make
    // an axis-aligned rectangle as a rectangle fill or copy, rounded on its own, which opens
    // one-pixel seams between neighbouring rectangles (strips, tiles). Such pairs get a copy of
    // a shared corner, so every triangle goes through the one rasteriser.
    bool pairs = false;
    // This first pass only looks for a pair, so lists without one are drawn from the caller's
    // arrays with no copying.
    for (int t = 3; t + 2 < indexCount && !pairs; t += 3) {
        int shared = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) shared += indices[t + i] == indices[t - 3 + j];
        pairs = shared >= 2;
    }
    if (pairs) {
        m_seamless.assign(vertices, vertices + count);
        m_seamlessIndices.assign(indices, indices + indexCount);
        // Works in order on the already edited indices, so prev may contain a copied corner. The
        // quad 0 1 2, 0 2 3 shares 0 and 2; corner 0 is duplicated as vertex 4 and the second
        // triangle becomes 4 2 3, which shares only one index but has the same shape.
        for (int t = 3; t + 2 < indexCount; t += 3) {
            int* tri = m_seamlessIndices.data() + t;
            const int* prev = m_seamlessIndices.data() + t - 3;
            int shared = 0;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) shared += tri[i] == prev[j];
            if (shared < 2) continue;
            for (int i = 0; i < 3; ++i)
                if (tri[i] == prev[0] || tri[i] == prev[1] || tri[i] == prev[2]) {
                    m_seamless.push_back(m_seamless[static_cast<std::size_t>(tri[i])]);
                    tri[i] = static_cast<int>(m_seamless.size()) - 1;
                    break;
                }
        }
        // The pointers are taken only now because push_back may have moved the vertex buffer while
        // corners were being added.
        vertices = m_seamless.data();
        count = static_cast<int>(m_seamless.size());
        indices = m_seamlessIndices.data();
    }
    // The draw blend mode governs untextured geometry only; with a texture SDL uses the mode set
    // on that texture when it was created.
    if (!texture)
        SDL_SetRenderDrawBlendMode(m_renderer, blend == Blend::Replace ? SDL_BLENDMODE_NONE
                                               : blend == Blend::Add   ? SDL_BLENDMODE_ADD
                                                                       : SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(m_renderer, texture ? texture->Native() : nullptr, vertices, count, indices,
                           indexCount) != 0)
        m_warnings.Warn(std::string("geometry:") + SDL_GetError(),
                        std::string("Renderer: geometry refused: ") + SDL_GetError());
}

// The new clip is intersected with ClipRect() before it is stored, so nesting can only shrink the
// area: 0..100 followed by 50..150 leaves 50..100. PopClip can then simply drop the top entry.
void Renderer::PushClip(const PixelRect& rect) {
    std::vector<PixelRect>& clips = m_levels.back().clips;
    clips.push_back(PixelRect::Intersect(ClipRect(), rect));
    ApplyClip();
}

void Renderer::PopClip() {
    std::vector<PixelRect>& clips = m_levels.back().clips;
    if (clips.empty()) {
        m_warnings.Warn("clip-underflow", "Renderer: PopClip without a matching PushClip");
        return;
    }
    clips.pop_back();
    ApplyClip();
}

PixelRect Renderer::ClipRect() const {
    const std::vector<PixelRect>& clips = m_levels.back().clips;
    if (clips.empty()) return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
    return clips.back();
}

// Brings SDL's clip and m_clipEmpty in line with the top of the current level. It must follow
// every change of target or clip stack, since Drawable() relies on the flag.
void Renderer::ApplyClip() {
    const std::vector<PixelRect>& clips = m_levels.back().clips;
    m_clipEmpty = false;
    if (clips.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const PixelRect& c = clips.back();
    // The edges are rounded, not the width, so clips that touch still meet after rounding: one
    // ending at 20.6 and one starting there both use 21.
    int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
    int x1 = static_cast<int>(std::lround(c.Right())), y1 = static_cast<int>(std::lround(c.Bottom()));
    // SDL reads an empty clip rectangle as "no clipping", so an empty clip skips drawing instead.
    if (x1 <= x0 || y1 <= y0) {
        m_clipEmpty = true;
        return;
    }
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(m_renderer, &r);
}

// May be called in the middle of a frame: the target in use is remembered, restored after
// clearing, and its clip set again. The level stack is not touched.
std::unique_ptr<Texture> Renderer::CreateTarget(int width, int height) {
    SDL_Texture* t =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        m_lastError = SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A new target's pixels are undefined until cleared.
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, t);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    SDL_SetRenderTarget(m_renderer, previous);
    ApplyClip();
    return std::make_unique<Texture>(t, width, height, true);
}

// The check comes before any change, so a throw leaves the state as it was. The level keeps a
// pointer to the texture, which must stay alive until it is popped.
void Renderer::PushTarget(Texture& target) {
    if (!target.IsTarget()) throw std::invalid_argument("Renderer::PushTarget: texture is not a render target");
    SDL_SetRenderTarget(m_renderer, target.Native());
    m_levels.push_back(Level{&target, {}});
    ApplyClip();
}

// The clips of the level underneath were kept while the target was pushed, so they come back into
// force here without being pushed again.
void Renderer::PopTarget() {
    if (m_levels.size() == 1) {
        m_warnings.Warn("target-underflow", "Renderer: PopTarget without a matching PushTarget");
        return;
    }
    m_levels.pop_back();
    Texture* t = m_levels.back().target;
    SDL_SetRenderTarget(m_renderer, t ? t->Native() : nullptr);
    ApplyClip();
}

// The texture holds its own copy of the picture, so the surface is freed whether or not
// CreateTexture succeeded.
std::unique_ptr<Texture> Renderer::LoadTexture(const std::string& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) {
        m_lastError = IMG_GetError();
        return nullptr;
    }
    std::unique_ptr<Texture> t = CreateTexture(s);
    SDL_FreeSurface(s);
    return t;
}

std::unique_ptr<Texture> Renderer::CreateTexture(SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, surface);
    if (!t) {
        m_lastError = SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(t, surface->w, surface->h, false);
}

// Creation and upload share one failure branch; when only the upload failed, the half-made texture
// is destroyed so it does not leak.
std::unique_ptr<Texture> Renderer::CreateTexture(const PixelBuffer& pixels) {
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
    if (!t || SDL_UpdateTexture(t, nullptr, pixels.pixels.data(), pixels.width * 4) != 0) {
        m_lastError = SDL_GetError();
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(t, pixels.width, pixels.height, false);
}

PixelBuffer Renderer::ReadPixels() {
    PixelBuffer out;
    // A scaled window is read whole at its own resolution, with logical scaling off for the
    // moment: SDL's scaled viewport is rounded and would not say how many pixels it copies.
    bool window = m_window && !m_levels.back().target;
    // The buffer size comes from SDL's real output here, so it can differ from Width() x Height(),
    // for example on a high-density display.
    if (window) {
        SDL_RenderSetLogicalSize(m_renderer, 0, 0);
        SDL_GetRendererOutputSize(m_renderer, &out.width, &out.height);
    } else {
        out.width = Width();
        out.height = Height();
    }
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4) != 0)
        m_lastError = SDL_GetError();
    if (window) {
        // Drawing may continue after a read, so the logical size is put back first and the clip,
        // given in logical pixels, is then set under that scale.
        SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
        ApplyClip();
    }
    return out;
}

namespace {

// SDL_image ignores its writes' results and the file's close, so a full disk gave a "saved"
// picture. The PNG is made in memory here and written with every result checked.
bool EncodePng(SDL_Surface* surface, std::string& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(r->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* r) -> int {
        SDL_FreeRW(r);
        return 0;
    };
    rw->hidden.unknown.data1 = &png;
    return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) return false;
    const bool written = SDL_RWwrite(file, bytes.data(), 1, bytes.size()) == bytes.size();
    const bool closed = SDL_RWclose(file) == 0;
    if (written && !closed) SDL_SetError("could not finish writing %s", path.c_str());
    return written && closed;
}

} // namespace

bool Renderer::SaveScreenshot(const std::string& path) {
    PixelBuffer pixels = ReadPixels();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), pixels.width, pixels.height, 32,
                                                        pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string png;
    bool ok = s && EncodePng(s, png) && WriteWhole(path, png);
    if (!ok) m_lastError = SDL_GetError();
    if (s) SDL_FreeSurface(s);
    return ok;
}

} // namespace eng
