#pragma once
#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/OnceLog.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Renderer;

enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Middle, Bottom };

/// How a block of text is drawn.
struct TextStyle {
    /// Font size in pixels (the em height).
    int size = 32;
    /// Colour of text outside colour tags; its alpha also fades the tagged runs.
    Color color = Color::White();
    TextAlignX alignX = TextAlignX::Left;
    TextAlignY alignY = TextAlignY::Top;
    bool bold = false;
    /// A named face (see FontFiles::faces); empty for the regular one, or the bold one with `bold`.
    std::string face;
    /// Above 0: draws the letters grown by this many pixels instead, for an outline under the
    /// plain text drawn after it at the same box.
    int outline = 0;
};

/// The faces text is set in: the regular and bold faces of the engine, and the named faces
/// text may ask for, each at its file (by default the game's faces at their Debian paths).
struct FontFiles {
    std::string regular = DefaultFontFile;
    std::string bold = DefaultBoldFontFile;
    std::vector<FontFace> faces = GameFontFaces();
};

/// Draws and measures text with rich colour runs (see ParseRichText): lines break at '\n'
/// only, each line aligned inside the box. Keeps a bounded cache of rendered runs, keyed by text,
/// size and face; colours are applied when drawing, so recolouring or fading text costs nothing.
/// Must be destroyed before the Renderer. Main thread only.
class TextRenderer {
public:
    /// `cacheCapacity`: how many rendered runs to keep; the least recently drawn go first.
    explicit TextRenderer(Renderer& renderer, FontFiles fonts = {}, std::size_t cacheCapacity = 256);

    /// Draws `text` inside `box` (target pixels, top-left origin); lines run past the box
    /// rather than wrap. Tags other than colour are drawn as written and logged once each.
    void Draw(std::string_view text, const PixelRect& box, const TextStyle& style);
    /// Width of the widest line and height of all lines, in pixels, tags left out.
    Vec2 Measure(std::string_view text, int size, bool bold = false);
    /// The same in a named face (empty: the regular one).
    Vec2 MeasureFace(std::string_view text, int size, const std::string& face);

    /// How many rendered runs are cached now.
    std::size_t CachedRuns() const { return m_lru.size(); }

private:
    struct Cached {
        std::string key;
        std::unique_ptr<Texture> texture;
    };
    Font& FaceOf(const std::string& face, bool bold);
    Vec2 MeasureWith(Font& font, std::string_view text, int size);
    const Texture* RunTexture(Font& font, const std::string& text, int size, int outline);

    Renderer& m_renderer;
    Font m_regular, m_bold;
    // Named faces whose file is there; a missing one was reported and draws in the regular face.
    std::unordered_map<std::string, std::unique_ptr<Font>> m_faces;
    std::size_t m_capacity;
    std::list<Cached> m_lru; // most recently drawn first
    std::unordered_map<std::string, std::list<Cached>::iterator> m_index;
    OnceLog m_log;
};

} // namespace eng
