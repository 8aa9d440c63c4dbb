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

    /// The text as lines of runs (parsed when the text changes).
    const std::vector<std::vector<RichTextRun>>& Lines() const;

    /// Draws one Text step per run, placed with the UI system's text measure at the pixel size the
    /// screen shows (font size times the element's scale on screen, rounded; nothing below 1).
    void PopulateDraw(UiDrawBuilder& out) const override;

private:
    mutable std::string m_parsedText;
    mutable bool m_parsedRich = true;
    mutable bool m_parsed = false;
    mutable std::vector<std::vector<RichTextRun>> m_lines;
};

} // namespace eng
