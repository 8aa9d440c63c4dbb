#pragma once
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A stretch of one line drawn in one colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

/// One line of text as its runs, left to right.
using TextLine = std::vector<TextRun>;

/// Splits UTF-8 text into lines at '\n' and into runs at colour tags: "<color=#RRGGBB>" or
/// "<color=#RRGGBBAA>" up to the matching "</color>" (tags nest; an unclosed tag lasts to the
/// end). A tag's colour replaces `base`'s red, green and blue, and its alpha multiplies base's, so
/// fading the text fades its coloured runs too. Any other tag, or a "</color>" with nothing
/// open, is text; each such tag is added to `otherTags` when given.
std::vector<TextLine> ParseRichText(std::string_view text, Color base, std::vector<std::string>* otherTags = nullptr);

} // namespace eng
