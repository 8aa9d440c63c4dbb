/*
 * Opens a TrueType file through SDL_ttf and keeps one face per pair of pixel size and outline
 * width. Measuring, line metrics and rendering get their face from At, and give zero or null when
 * there is none. The Font owns the faces, closes them in its destructor and holds one SDL_ttf
 * start for its lifetime.
 */
#include "engine/render/Font.h"

#include "engine/render/OnceLog.h"

#include <SDL_ttf.h>
#include <utility>

namespace eng {

const std::vector<FontFace>& GameFontFaces() {
    static const std::vector<FontFace> faces = {
        {"Display", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf", "fonts-league-spartan"},
        {"Body", "/usr/share/fonts/truetype/lato/Lato-Medium.ttf", "fonts-lato"},
        {"BodyBold", "/usr/share/fonts/truetype/lato/Lato-Black.ttf", "fonts-lato"},
        {"Regular", DefaultFontFile, "fonts-dejavu-core"},
        {"Bold", DefaultBoldFontFile, "fonts-dejavu-core"},
    };
    return faces;
}

Font::Font(std::string file) : m_file(std::move(file)) {
    // SDL_ttf counts its starts, so every font holds one.
    m_ttfStarted = TTF_Init() == 0;
    if (!m_ttfStarted) LogRenderWarning(std::string("SDL_ttf cannot start: ") + TTF_GetError());
}

Font::~Font() {
    for (auto& [size, face] : m_sizes)
        if (face) TTF_CloseFont(face);
    // Comes after the faces are closed, since closing them needs SDL_ttf still running.
    if (m_ttfStarted) TTF_Quit();
}

_TTF_Font* Font::At(int pixelSize, int outline) {
    // One failed open, at whatever size, stops further tries, so a missing file is not logged
    // again for the next size.
    if (m_failed || !m_ttfStarted) return nullptr;
    // Clamped before the lookup, so size 0 shares the face of size 1.
    pixelSize = std::max(1, pixelSize);
    outline = std::max(0, outline);
    // An outline changes every glyph the face caches, so each width gets a face of its own.
    auto it = m_sizes.find({pixelSize, outline});
    if (it != m_sizes.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(m_file.c_str(), pixelSize);
    if (!face) {
        m_failed = true;
        LogRenderWarning("Font \"" + m_file + "\" cannot be opened: " + TTF_GetError());
        return nullptr;
    }
    // Set before the face is stored or renders anything, so its cached glyphs all have the same
    // outline.
    if (outline > 0) TTF_SetFontOutline(face, outline);
    m_sizes.emplace(std::pair{pixelSize, outline}, face);
    return face;
}

Vec2 Font::Measure(std::string_view text, int pixelSize) {
    TTF_Font* face = At(pixelSize);
    int w = 0, h = 0;
    // SDL_ttf wants a null-terminated string, which a string_view does not promise, hence the
    // copy.
    if (face && !text.empty()) TTF_SizeUTF8(face, std::string(text).c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

int Font::LineSkip(int pixelSize) {
    TTF_Font* face = At(pixelSize);
    return face ? TTF_FontLineSkip(face) : 0;
}

int Font::LineHeight(int pixelSize) {
    TTF_Font* face = At(pixelSize);
    return face ? TTF_FontHeight(face) : 0;
}

SDL_Surface* Font::RenderWhite(std::string_view text, int pixelSize, int outline) {
    TTF_Font* face = At(pixelSize, outline);
    if (!face || text.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(face, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
}

} // namespace eng
