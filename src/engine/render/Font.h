#pragma once
#include "engine/core/Math.h"

#include <map>
#include <string>
#include <string_view>

struct _TTF_Font;
struct SDL_Surface;

namespace eng {

inline constexpr const char* DefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* DefaultBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

/// One TrueType face file, opened at each pixel size on first use and kept (SDL_ttf). A file
/// that cannot be opened is logged once and then measures and renders nothing.
class Font {
public:
    explicit Font(std::string file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& File() const { return m_file; }
    /// The face at `pixelSize` (1 or more), or null when the file cannot be opened.
    _TTF_Font* At(int pixelSize);
    /// Width and height in pixels of one line of UTF-8 text; (0, 0) without a face.
    Vec2 Measure(std::string_view text, int pixelSize);
    /// Distance in pixels from one line's top to the next's.
    int LineSkip(int pixelSize);
    /// Height of one line in pixels.
    int LineHeight(int pixelSize);
    /// Renders one line in white with smooth edges, for tinting at draw time; null for empty
    /// text or without a face. The caller frees the surface.
    SDL_Surface* RenderWhite(std::string_view text, int pixelSize);

private:
    std::string m_file;
    std::map<int, _TTF_Font*> m_sizes;
    bool m_failed = false;
    bool m_ttfStarted = false;
};

} // namespace eng
