#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/render/RichTextRun.h"

namespace eng {

/// Where a text block sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// A block of text in the element's rectangle: lines break at "\n" only (no wrapping), each line
/// aligned on its own, the block aligned as a whole. Rich text understands colour runs only (see
/// ParseRichTextRuns); any other tag is shown as written and logged once.
class Text final : public Graphic {
public:
    Text() { color = Color::Bytes(50, 50, 50); }

    std::string text;
    /// Font size in canvas units.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    /// The font face by name ("Display", "Body", ... see GameFontFaces); empty for the regular one.
    std::string font;
    /// An outline round the letters, `outlineWidth` canvas units wide (0: none). Colour tags
    /// recolour the letters, not the outline; the text's alpha fades both.
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    /// A drop shadow of the letters (with their outline), moved by `shadowOffset` canvas units
    /// (y up: negative is below); drawn when the colour is not transparent.
    Color shadowColor = Color{0, 0, 0, 0};
    Vec2 shadowOffset{0, -2};

    /// The text as lines of runs (parsed when the text changes).
    const std::vector<std::vector<RichTextRun>>& Lines() const;

    /// Draws one Text step per run, placed with the UI system's text measure at the pixel size the
    /// screen shows (font size times the element's scale on screen, rounded; nothing below 1):
    /// the shadow's steps first, then the outline's, then the letters'. Outlines and shadows are
    /// at least one pixel when set.
    void PopulateDraw(UiDrawBuilder& out) const override;

private:
    mutable std::string m_parsedText;
    mutable bool m_parsedRich = true;
    mutable bool m_parsed = false;
    mutable std::vector<std::vector<RichTextRun>> m_lines;
};

} // namespace eng
