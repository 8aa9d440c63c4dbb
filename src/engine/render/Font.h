#pragma once
#include "engine/core/Math.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace eng {

inline constexpr const char* DefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* DefaultBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

/// A font face text can ask for by name: its file, and the Debian package that installs it (named
/// in the message when the file is missing).
struct FontFace {
    std::string name;
    std::string file;
    std::string package;
};

/// The game's named faces at their Debian paths: "Display" (heavy and round, for titles, numbers
/// and buttons), "Body" and "BodyBold" (for sentences), and "Regular" and "Bold" (DejaVu, the
/// engine's own faces, by name).
const std::vector<FontFace>& GameFontFaces();

/// One TrueType face file, opened at each pixel size on first use and kept (SDL_ttf). A file
/// that cannot be opened is logged once and then measures and renders nothing.
class Font {
public:
    explicit Font(std::string file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& File() const { return m_file; }
    /// The face at `pixelSize` (1 or more), or null when the file cannot be opened. With an
    /// `outline` above 0 its glyphs are the letters grown by that many pixels all round.
    _TTF_Font* At(int pixelSize, int outline = 0);
    /// Width and height in pixels of one line of UTF-8 text; (0, 0) without a face.
    Vec2 Measure(std::string_view text, int pixelSize);
    /// Distance in pixels from one line's top to the next's.
    int LineSkip(int pixelSize);
    /// Height of one line in pixels.
    int LineHeight(int pixelSize);
    /// Renders one line in white with smooth edges, for tinting at draw time; null for empty
    /// text or without a face. With an `outline` the letters are grown by it (drawn under the
    /// plain line, they make its outline) and the surface is `outline` pixels larger on every
    /// side than the plain line's. The caller frees it.
    SDL_Surface* RenderWhite(std::string_view text, int pixelSize, int outline = 0);

private:
    std::string m_file;
    std::map<std::pair<int, int>, _TTF_Font*> m_sizes; // by pixel size and outline
    bool m_failed = false;
    bool m_ttfStarted = false;
};

} // namespace eng
