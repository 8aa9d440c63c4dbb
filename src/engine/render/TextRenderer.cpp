/*
 * Lays out coloured text line by line and draws each run as a tinted texture. Draw and the
 * measuring methods split text with the same parser and add up the same run widths, so a measured
 * size matches what is drawn. Run textures are rendered in white and held in a list ordered by
 * last use, with a map from key to list node for lookup. The two containers must change together,
 * since the map holds iterators into the list.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/render/RichText.h"

#include <SDL.h>

#include <filesystem>

namespace eng {
namespace {

// The last line counts its own height, not a full skip: three lines with a skip of 40 and a height
// of 38 take 2 * 40 + 38 = 118. Zero lines return early because the unsigned `lines - 1` would
// wrap.
float LinesHeight(Font& font, std::size_t lines, int size) {
    if (lines == 0) return 0;
    return static_cast<float>(font.LineSkip(size)) * static_cast<float>(lines - 1) +
           static_cast<float>(font.LineHeight(size));
}

} // namespace

// The capacity is at least 1 because RunTexture returns the entry it has just added, which must
// survive the trimming.
TextRenderer::TextRenderer(Renderer& renderer, FontFiles fonts, std::size_t cacheCapacity)
    : m_renderer(renderer), m_regular(std::move(fonts.regular)), m_bold(std::move(fonts.bold)),
      m_capacity(std::max<std::size_t>(1, cacheCapacity)) {
    for (FontFace& f : fonts.faces) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(f.file, ec)) {
            // The path comes from `m_regular`, as `fonts.regular` has already been moved from.
            LogRenderWarning("Font face \"" + f.name + "\" is missing: " + f.file + " not found" +
                             (f.package.empty() ? "" : "; install Debian's " + f.package + " (scripts/install-deps)") +
                             ". Its text is drawn in " + m_regular.File() + ".");
            continue;
        }
        m_faces[f.name] = std::make_unique<Font>(std::move(f.file));
    }
}

// `bold` counts only when no face is named; an unknown face falls back to the regular one.
Font& TextRenderer::FaceOf(const std::string& face, bool bold) {
    if (face.empty()) return bold ? m_bold : m_regular;
    auto it = m_faces.find(face);
    if (it != m_faces.end()) return *it->second;
    m_log.Warn("face:" + face, "Font face \"" + face + "\" is not known or not installed; drawn in the regular face");
    return m_regular;
}

Vec2 TextRenderer::Measure(std::string_view text, int size, bool bold) {
    return MeasureWith(bold ? m_bold : m_regular, text, size);
}

Vec2 TextRenderer::MeasureFace(std::string_view text, int size, const std::string& face) {
    return MeasureWith(FaceOf(face, false), text, size);
}

Vec2 TextRenderer::MeasureWith(Font& font, std::string_view text, int size) {
    // The colour is only there for the parser and has no effect on the size.
    std::vector<TextLine> lines = ParseRichText(text, Color::White());
    float width = 0;
    for (const TextLine& line : lines) {
        float w = 0;
        for (const TextRun& run : line) w += font.Measure(run.text, size).x;
        width = std::max(width, w);
    }
    return {width, LinesHeight(font, lines.size(), size)};
}

void TextRenderer::Draw(std::string_view text, const PixelRect& box, const TextStyle& style) {
    Font& font = FaceOf(style.face, style.bold);
    int outline = std::max(0, style.outline);
    std::vector<std::string> otherTags;
    std::vector<TextLine> lines = ParseRichText(text, style.color, &otherTags);
    for (const std::string& tag : otherTags)
        m_log.Warn(tag, "Text tag " + tag + " is not supported and is shown as written");

    float height = LinesHeight(font, lines.size(), style.size);
    float y = box.y;
    // Text taller than its box gets a negative offset here and sticks out equally above and below:
    // a height of 118 in a box of 100 starts 9 pixels higher.
    if (style.alignY == TextAlignY::Middle) y += (box.h - height) * 0.5f;
    if (style.alignY == TextAlignY::Bottom) y += box.h - height;
    float skip = static_cast<float>(font.LineSkip(style.size));

    std::vector<float> advances;
    for (const TextLine& line : lines) {
        advances.clear();
        float width = 0;
        // Widths are measured without the outline, so an outline pass and the plain pass over it
        // place their runs alike.
        for (const TextRun& run : line) width += advances.emplace_back(font.Measure(run.text, style.size).x);
        float x = box.x;
        if (style.alignX == TextAlignX::Center) x += (box.w - width) * 0.5f;
        if (style.alignX == TextAlignX::Right) x += box.w - width;
        // Whole pixels keep the glyphs' edges as the font drew them.
        x = std::round(x);
        // Only the drawn position is rounded; `y` keeps its fraction, so rounding errors don't add
        // up over many lines.
        float top = std::round(y);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const TextRun& run = line[i];
            // A grown run is larger by the outline on every side: its letters sit where the plain
            // run's do.
            if (const Texture* t = RunTexture(font, run.text, style.size, outline)) {
                m_renderer.DrawTexture(*t, PixelRect{0, 0, t->Size().x, t->Size().y},
                                       PixelRect{x - static_cast<float>(outline), top - static_cast<float>(outline),
                                                 t->Size().x, t->Size().y},
                                       run.color);
            }
            x += advances[i];
        }
        y += skip;
    }
}

// The returned texture belongs to the cache and may be evicted by a later call, so use it before
// asking for another run.
const Texture* TextRenderer::RunTexture(Font& font, const std::string& text, int size, int outline) {
    if (text.empty()) return nullptr;
    // The face by its address: each lives as long as the renderer, and the key stays short.
    const Font* face = &font;
    std::string key(reinterpret_cast<const char*>(&face), sizeof face);
    // The text goes last, after fields that can't contain the separator, so a "|" inside it can't
    // make two different runs share a key.
    key += std::to_string(size) + "|" + std::to_string(outline) + "|" + text;
    auto found = m_index.find(key);
    if (found != m_index.end()) {
        // Splicing moves the node without invalidating its iterator, so the map entry stays right.
        m_lru.splice(m_lru.begin(), m_lru, found->second);
        return found->second->texture.get();
    }
    SDL_Surface* surface = font.RenderWhite(text, size, outline);
    // Failures are not cached; the run is tried again at the next draw.
    if (!surface) return nullptr;
    std::unique_ptr<Texture> texture = m_renderer.CreateTexture(surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    m_lru.push_front(Cached{key, std::move(texture)});
    m_index[key] = m_lru.begin();
    while (m_lru.size() > m_capacity) {
        // The map entry goes first, while the node that holds its key still exists.
        m_index.erase(m_lru.back().key);
        m_lru.pop_back();
    }
    return m_lru.front().texture.get();
}

} // namespace eng
