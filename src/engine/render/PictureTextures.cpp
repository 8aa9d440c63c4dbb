/*
 * Turns drawings into textures keyed by look and pixel size, and hands the same texture back for
 * as long as it keeps being drawn. Draw adds the sub-pixel phase to the key and goes through Get,
 * which calls Make on a miss; Keep and Find use the same map for textures that need no
 * rasterising. Every entry found or made is stamped with the current frame, and NewFrame reads
 * those stamps to drop stale entries before Evict trims to the byte budget. NewFrame therefore has
 * to run once a frame, and m_bytes must change with every insert and erase.
 */
#include "engine/render/PictureTextures.h"

#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace eng {

namespace {

// Splits a large picture into bands of tiles, each band cut where its tiles change from wholly
// opaque to translucent to empty. SDL copies opaque pixels without blending about five times
// faster than with it; a background is mostly opaque.
constexpr int kTile = 64;

// Returns the runs of tiles that hold something, each marked opaque or not; wholly transparent
// runs are left out. A picture under 256 pixels on either side gives an empty list.
std::vector<Texture::Region> Regions(const PixelBuffer& px) {
    std::vector<Texture::Region> out;
    if (px.width < 4 * kTile || px.height < 4 * kTile) return out;
    enum Kind { Empty, Opaque, Mixed };
    const int columns = (px.width + kTile - 1) / kTile;
    for (int ty = 0; ty < px.height; ty += kTile) {
        int th = std::min(kTile, px.height - ty);
        auto kindAt = [&](int column) {
            int tx = column * kTile, tw = std::min(kTile, px.width - tx);
            bool all = true, any = false;
            for (int y = ty; y < ty + th; ++y)
                for (int x = tx; x < tx + tw; ++x) {
                    std::uint8_t a = px.At(x, y).a;
                    all = all && a == 255;
                    any = any || a != 0;
                }
            return all ? Opaque : any ? Mixed : Empty;
        };
        int runStart = 0;
        Kind runKind = kindAt(0);
        for (int column = 1; column <= columns; ++column) {
            // Past the last column, the run in hand ends.
            Kind kind = column < columns ? kindAt(column) : Empty;
            if (kind == runKind && column < columns) continue;
            if (runKind != Empty) {
                // The last column may reach past the picture, so the end is cut to the width: 300
                // pixels make 5 columns, and 5 * 64 = 320 becomes 300.
                int x0 = runStart * kTile, x1 = std::min(column * kTile, px.width);
                out.push_back({PixelRect{static_cast<float>(x0), static_cast<float>(ty), static_cast<float>(x1 - x0),
                                         static_cast<float>(th)},
                               runKind == Opaque});
            }
            runStart = column;
            runKind = kind;
        }
    }
    return out;
}

} // namespace

// The hash only picks the bucket. PictureKey's == still decides, so a clash costs time but cannot
// show the wrong picture.
std::size_t PictureTextures::KeyHash::operator()(const PictureKey& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.id);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(k.width) << 32 | static_cast<std::uint32_t>(k.height));
    mix(static_cast<std::size_t>(k.tint.r) << 24 | k.tint.g << 16 | k.tint.b << 8 | k.tint.a);
    mix(k.phase);
    for (float f : k.mapping) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        mix(bits);
    }
    return h;
}

// Counts from 1, so the id 0 of a default PictureKey is never handed out.
std::uint64_t PictureTextures::NewId() {
    static std::uint64_t last = 0;
    return ++last;
}

PictureTextures::PictureTextures(Renderer& renderer) : m_renderer(renderer) {}

// Defined here because destroying the entries needs the full Texture type, which the header only
// declares.
PictureTextures::~PictureTextures() = default;

bool PictureTextures::PixelSize(Vec2 size, const Affine2& m, int& width, int& height) const {
    Vec2 output = m_renderer.OutputScale();
    // The matrix columns give the length of each unit axis in pixels: size.x 2 with axis (30, 40)
    // is 2 * 50 = 100 pixels across, the same as with axis (50, 0).
    float w = size.x * Vec2{m.a, m.b}.Length() * output.x, h = size.y * Vec2{m.c, m.d}.Length() * output.y;
    // Written as a negated test so that NaN fails it too; width and height stay untouched on
    // false.
    if (!(w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide)) return false;
    width = std::max(1, static_cast<int>(std::lround(w)));
    height = std::max(1, static_cast<int>(std::lround(h)));
    return true;
}

PictureTextures::Kept PictureTextures::Get(const PictureKey& key, Vec2 size,
                                           const std::function<PictureDrawing()>& make) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        // A failed Make is not stored, so `make` runs again on the next call.
        Entry made = Make(key, size, make());
        if (!made.texture) return {};
        m_bytes += made.bytes;
        it = m_entries.emplace(key, std::move(made)).first;
    }
    Entry& e = it->second;
    e.lastFrame = m_frame;
    // The entry owns its texture through a pointer, so this address survives growth of the map,
    // but not the NewFrame or Clear that drops the entry.
    return {e.texture.get(), e.imageToUnits};
}

// Leaves the entry's imageToUnits at its default, so a key used here must not also be used with
// Get or Draw.
const Texture* PictureTextures::Keep(const PictureKey& key, const std::function<std::unique_ptr<Texture>()>& make) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        Entry e;
        e.texture = make();
        if (!e.texture) return nullptr;
        e.bytes = static_cast<std::size_t>(e.texture->Width()) * static_cast<std::size_t>(e.texture->Height()) * 4;
        m_bytes += e.bytes;
        it = m_entries.emplace(key, std::move(e)).first;
    }
    it->second.lastFrame = m_frame;
    return it->second.texture.get();
}

const Texture* PictureTextures::Find(const PictureKey& key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return nullptr;
    it->second.lastFrame = m_frame;
    return it->second.texture.get();
}

bool PictureTextures::Draw(const PictureKey& drawn, Vec2 size, const Affine2& unitsToPixels,
                           const std::function<PictureDrawing()>& make) {
    PictureKey key = drawn;
    const Affine2& m = unitsToPixels;
    Vec2 output = m_renderer.OutputScale();
    // Upright on a target of its own pixels: rasterised for where between pixels it falls, so
    // a still picture (the ground, a panel) comes out as its triangles would; each picture
    // makes at most sixteen such textures as it moves.
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0 && output.x == 1 && output.y == 1 && std::isfinite(m.tx + m.ty)) {
        // Rounds the fraction to the nearest quarter; 0.9 rounds up to 4 and wraps to 0. For tx
        // 10.3 and ty 5.5 the quarters are 1 and 2, so phase is 1 + 4 * 1 + 2 = 7, which Make
        // turns back into a shift of (0.25, 0.5).
        auto quarter = [](float v) { return static_cast<int>(std::lround((v - std::floor(v)) * 4)) % 4; };
        key.phase = static_cast<std::uint8_t>(1 + 4 * quarter(m.tx) + quarter(m.ty));
    }
    Kept kept = Get(key, size, make);
    if (!kept.texture) return false;
    m_renderer.DrawTexture(*kept.texture, PixelRect{0, 0, kept.texture->Size().x, kept.texture->Size().y},
                           unitsToPixels * kept.imageToUnits);
    return true;
}

PictureTextures::Entry PictureTextures::Make(const PictureKey& key, Vec2 size, const PictureDrawing& drawing) {
    Entry e;
    if (key.width <= 0 || key.height <= 0 || !(size.x > 0 && size.y > 0) || !drawing.draw) return e;
    float sx = static_cast<float>(key.width) / size.x, sy = static_cast<float>(key.height) / size.y;
    // The drawing's origin sits `shift` pixels right of and below a pixel corner.
    Vec2 shift = key.phase == 0 ? Vec2{}
                                : Vec2{static_cast<float>((key.phase - 1) / 4), static_cast<float>((key.phase - 1) % 4)} * 0.25f;
    // The box is rounded outward to keep partly covered edge pixels. At 50 pixels a unit without
    // shift, lo.x -1 and hi.x 4.01 give x0 = -50 and x1 = 201: a texture 251 wide, whatever
    // key.width is.
    float x0 = std::floor(shift.x + drawing.lo.x * sx), x1 = std::ceil(shift.x + drawing.hi.x * sx);
    float r0 = std::floor(shift.y - drawing.hi.y * sy), r1 = std::ceil(shift.y - drawing.lo.y * sy);
    if (!(x1 - x0 <= kMaxSide && r1 - r0 <= kMaxSide)) return e;
    int w = std::max(1, static_cast<int>(x1 - x0)), h = std::max(1, static_cast<int>(r1 - r0));

    std::unique_ptr<Texture> target = m_renderer.CreateTarget(w, h);
    if (!target) return e;
    // The drawing's units, y up, to the texture's rows.
    Affine2 toImage{sx, 0, 0, -sy, shift.x - x0, shift.y - r0};
    m_renderer.PushTarget(*target);
    m_renderer.Clear(Color::Clear());
    drawing.draw(m_renderer, toImage);
    // The pixels have to be read while the target is still pushed.
    PixelBuffer pixels = m_renderer.ReadPixels();
    m_renderer.PopTarget();
    ++m_rasterised;
    if (pixels.width != w || pixels.height != h) return e;

    // Blending onto a transparent target leaves colours multiplied by their alpha; textures are
    // drawn with straight alpha, so divide it out again. Drawings without a translucent pixel
    // are copied without blending, which is several times cheaper.
    bool opaque = true;
    for (Rgba8& p : pixels.pixels) {
        if (p.a == 255) continue;
        opaque = false;
        // Alpha 0 has no colour to recover and would divide by zero below.
        if (p.a == 0) continue;
        auto straight = [a = p.a](std::uint8_t c) {
            // Adding a / 2 rounds to nearest: colour 64 at alpha 128 gives (64 * 255 + 64) / 128 =
            // 128. The cap covers a colour read back slightly above its alpha.
            return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
        };
        p = {straight(p.r), straight(p.g), straight(p.b), p.a};
    }
    e.texture = m_renderer.CreateTexture(pixels);
    if (!e.texture) return e;
    e.texture->SetOpaque(opaque);
    const Rgba8 first = pixels.pixels.front();
    // A single colour is tested first, so the tile scan runs only for translucent pictures that
    // vary.
    if (std::all_of(pixels.pixels.begin(), pixels.pixels.end(), [first](Rgba8 p) { return p == first; }))
        e.texture->SetUniform(first);
    else if (!opaque)
        e.texture->SetRegions(Regions(pixels));
    e.imageToUnits = toImage.Inverse();
    e.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    return e;
}

void PictureTextures::NewFrame() {
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // A texture last drawn in frame 10 survives frame 130 and goes in frame 131.
        if (it->second.lastFrame + kKeptFrames < m_frame) {
            m_bytes -= it->second.bytes;
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    // m_frame has just advanced, so every remaining entry counts as old and the total does end
    // within the budget. Textures made later in the frame may exceed it until the next call.
    Evict(kBudgetBytes);
}

void PictureTextures::Evict(std::size_t budget) {
    if (m_bytes <= budget) return;
    std::vector<std::pair<std::uint64_t, PictureKey>> old;
    for (const auto& [key, entry] : m_entries)
        if (entry.lastFrame < m_frame) old.emplace_back(entry.lastFrame, key);
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [frame, key] : old) {
        if (m_bytes <= budget) break;
        // The lookup cannot miss: the keys were copied from this map and each is erased once.
        auto it = m_entries.find(key);
        m_bytes -= it->second.bytes;
        m_entries.erase(it);
    }
}

// Ends every texture pointer given out by Get, Keep and Find; the frame and rasterisation counts
// carry on.
void PictureTextures::Clear() {
    m_entries.clear();
    m_bytes = 0;
}

} // namespace eng
