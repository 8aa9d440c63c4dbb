/*
 * Splits rich text into lines of coloured runs, measures them and draws each run as one texture.
 * Drawing works out the height of the whole block first, then the width of each line, and only
 * then places that line's runs from left to right. Textures come from a least-recently-used cache
 * shared by both faces: a list holds them in order of use and a map finds the list node by key.
 * The run's colour is applied when drawing and is no part of the key.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/render/RichText.h"

#include <SDL.h>

namespace eng {
namespace {

// The last line counts with its height instead of its skip: 3 lines with a skip of 40 and a height
// of 36 take 40 * 2 + 36 = 116 pixels.
float LinesHeight(Font& font, std::size_t lines, int size) {
    if (lines == 0) return 0;
    return static_cast<float>(font.LineSkip(size)) * static_cast<float>(lines - 1) +
           static_cast<float>(font.LineHeight(size));
}

} // namespace

// A capacity of 0 is raised to 1, because RunTexture returns the front entry after evicting and
// needs it to survive.
TextRenderer::TextRenderer(Renderer& renderer, FontFiles fonts, std::size_t cacheCapacity)
    : m_renderer(renderer), m_regular(std::move(fonts.regular)), m_bold(std::move(fonts.bold)),
      m_capacity(std::max<std::size_t>(1, cacheCapacity)) {}

Vec2 TextRenderer::Measure(std::string_view text, int size, bool bold) {
    Font& font = bold ? m_bold : m_regular;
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
    Font& font = style.bold ? m_bold : m_regular;
    std::vector<std::string> otherTags;
    std::vector<TextLine> lines = ParseRichText(text, style.color, &otherTags);
    for (const std::string& tag : otherTags)
        m_log.Warn(tag, "Text tag " + tag + " is not supported and is shown as written");

    float height = LinesHeight(font, lines.size(), style.size);
    float y = box.y;
    if (style.alignY == TextAlignY::Middle) y += (box.h - height) * 0.5f;
    if (style.alignY == TextAlignY::Bottom) y += box.h - height;
    float skip = static_cast<float>(font.LineSkip(style.size));

    std::vector<float> advances;
    for (const TextLine& line : lines) {
        advances.clear();
        float width = 0;
        for (const TextRun& run : line) width += advances.emplace_back(font.Measure(run.text, style.size).x);
        float x = box.x;
        if (style.alignX == TextAlignX::Center) x += (box.w - width) * 0.5f;
        if (style.alignX == TextAlignX::Right) x += box.w - width;
        // Whole pixels keep the glyphs' edges as the font drew them.
        x = std::round(x);
        float top = std::round(y);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const TextRun& run = line[i];
            if (const Texture* t = RunTexture(font, style.bold, run.text, style.size)) {
                m_renderer.DrawTexture(*t, PixelRect{0, 0, t->Size().x, t->Size().y},
                                       PixelRect{x, top, t->Size().x, t->Size().y}, run.color);
            }
            // A run without a texture still takes up its width, so the runs after it keep their
            // place.
            x += advances[i];
        }
        y += skip;
    }
}

const Texture* TextRenderer::RunTexture(Font& font, bool bold, const std::string& text, int size) {
    if (text.empty()) return nullptr;
    std::string key = std::to_string(size) + (bold ? "b|" : "r|") + text;
    auto found = m_index.find(key);
    if (found != m_index.end()) {
        // Splicing moves the node without invalidating the iterator stored in m_index.
        m_lru.splice(m_lru.begin(), m_lru, found->second);
        return found->second->texture.get();
    }
    SDL_Surface* surface = font.RenderWhite(text, size);
    if (!surface) return nullptr;
    std::unique_ptr<Texture> texture = m_renderer.CreateTexture(surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    m_lru.push_front(Cached{key, std::move(texture)});
    m_index[key] = m_lru.begin();
    while (m_lru.size() > m_capacity) {
        m_index.erase(m_lru.back().key);
        m_lru.pop_back();
    }
    return m_lru.front().texture.get();
}

} // namespace eng
