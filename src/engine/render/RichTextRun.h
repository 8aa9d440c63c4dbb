#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// A stretch of one line of text in one colour. `color` is the colour of the innermost open
/// `<color>` tag, or none for the text's own colour.
struct RichTextRun {
    std::string text;
    std::optional<Color> color;
    bool operator==(const RichTextRun&) const = default;

    /// The colour to draw with over a text of colour `base`: a tag sets red, green and blue, and
    /// its alpha multiplies the text's, so fading a text fades its coloured runs too.
    Color DrawColor(Color base) const;
};

/// A text cut into lines (at "\n") and runs (at colour tags).
struct RichTextLines {
    std::vector<std::vector<RichTextRun>> lines;
    /// Tags shown as written because only colour tags are understood, in order of appearance.
    std::vector<std::string> unsupportedTags;
};

/// Parses UTF-8 text. With `richText`, `<color=#RRGGBB>` and `<color=#RRGGBBAA>` (hex digits in
/// either case) open a colour until the matching `</color>`; they nest, an unclosed one lasts to
/// the end, and a colour carries across line breaks. Any other tag, a malformed colour and a
/// `</color>` with nothing open are ordinary text (and listed in `unsupportedTags`). Without
/// `richText` everything is text. An empty line is an empty run list.
RichTextLines ParseRichTextRuns(std::string_view text, bool richText = true);

} // namespace eng
