/*
 * Resolves parsed runs against a base colour for drawing; the splitting itself is done by
 * ParseRichTextRuns.
 */
#include "engine/render/RichText.h"

#include "engine/render/RichTextRun.h"

namespace eng {

std::vector<TextLine> ParseRichText(std::string_view text, Color base, std::vector<std::string>* otherTags) {
    RichTextLines parsed = ParseRichTextRuns(text, true);
    if (otherTags) otherTags->insert(otherTags->end(), parsed.unsupportedTags.begin(), parsed.unsupportedTags.end());
    std::vector<TextLine> lines;
    lines.reserve(parsed.lines.size());
    for (const auto& src : parsed.lines) {
        TextLine& line = lines.emplace_back();
        for (const RichTextRun& run : src) {
            // An untagged run and one tagged with the base colour are separate in the parser but
            // can resolve alike: with an opaque white base, "a<color=#FFFFFF>b</color>" ends as
            // one run.
            Color c = run.DrawColor(base);
            // Neighbouring runs of one colour read as one run.
            if (!line.empty() && line.back().color == c)
                line.back().text += run.text;
            else
                line.push_back({run.text, c});
        }
    }
    return lines;
}

} // namespace eng
