/*
 * Draws aligned, optionally rich text in screen pixels. Lines() turns the string into lines of
 * styled runs and keeps them until the text or the rich text switch changes. PopulateDraw measures
 * those runs, places each one, then emits shadows, outlines and glyphs in that order.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// The returned reference points into the cache, so a later call after a text change replaces what
// it refers to.
const std::vector<std::vector<RichTextRun>>& Text::Lines() const {
    if (m_parsed && m_parsedText == text && m_parsedRich == richText) return m_lines;
    RichTextLines parsed = ParseRichTextRuns(text, richText);
    for (const std::string& tag : parsed.unsupportedTags)
        Log::WarnOnce("ui.text.tag:" + tag, "Text on '", gameObject().name(), "': tag ", tag,
                      " is not supported and is shown as written");
    m_lines = std::move(parsed.lines);
    m_parsedText = text;
    m_parsedRich = richText;
    m_parsed = true;
    return m_lines;
}

void Text::PopulateDraw(UiDrawBuilder& out) const {
    // The element's alpha gates everything: at 0, runs with a colour of their own are not drawn
    // either.
    if (color.a <= 0 || text.empty()) return;
    int px = static_cast<int>(std::lround(fontSize * out.pixelScale()));
    if (px < 1) return;
    const auto& lines = Lines();
    const UiSystem& ui = UiSystem::Get();
    const UiRect& r = out.rect();
    std::array<Vec2, 4> pts = {out.ToScreen(r.min()), out.ToScreen({r.xMin(), r.yMax()}), out.ToScreen(r.max()),
                               out.ToScreen({r.xMax(), r.yMin()})};
    // Alignment works in the upright bounds of the four screen corners, so a rotated element
    // aligns its text to that larger box.
    UiRect box = UiRect::Bounds(pts.begin(), pts.end());

    float lineHeight = ui.MeasureText("", px, font).y;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Alignment values count row by row from the top left: 5 gives column 2 and row 1, right and
    // middle.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // Y grows upwards: a block 60 high centred in a box 0..200 starts at 130 and runs down to 70.
    float top = row == 0 ? box.yMax() : row == 1 ? box.center().y + blockHeight * 0.5f : box.yMin() + blockHeight;

    // Effects in whole pixels, as the glyphs are drawn; a set one never rounds away.
    auto pixels = [&](float units) { return units > 0 ? std::max(1, static_cast<int>(std::lround(units * out.pixelScale()))) : 0; };
    int outline = pixels(outlineWidth);
    Vec2 shadow = out.localToScreen().ApplyVector(shadowOffset);
    bool shadowed = shadowColor.a > 0 && (shadow.x != 0 || shadow.y != 0);
    // Shadow and outline take the text's alpha, so they fade out along with it.
    Color fade{1, 1, 1, color.a};

    struct Placed {
        // Points into the cached lines, which must not be parsed again before the drawing below is
        // done.
        const RichTextRun* run;
        UiRect rect;
    };
    std::vector<Placed> placed;
    std::vector<float> widths;
    for (size_t li = 0; li < lines.size(); ++li, top -= lineHeight) {
        const auto& line = lines[li];
        widths.clear();
        float lineWidth = 0;
        for (const RichTextRun& run : line) lineWidth += widths.emplace_back(ui.MeasureText(run.text, px, font).x);
        float x = column == 0 ? box.xMin() : column == 1 ? box.center().x - lineWidth * 0.5f : box.xMax() - lineWidth;
        for (size_t k = 0; k < line.size(); ++k) {
            placed.push_back({&line[k], {x, top - lineHeight, widths[k], lineHeight}});
            x += widths[k];
        }
    }
    // Each pass covers all runs before the next begins, so one run's shadow or outline cannot
    // cover its neighbour's glyphs.
    if (shadowed)
        for (const Placed& p : placed) {
            UiRect moved{p.rect.x + std::round(shadow.x), p.rect.y + std::round(shadow.y), p.rect.width, p.rect.height};
            out.Text(p.run->text, px, moved, shadowColor * fade, font, outline);
        }
    if (outline > 0)
        for (const Placed& p : placed) out.Text(p.run->text, px, p.rect, outlineColor * fade, font, outline);
    for (const Placed& p : placed) out.Text(p.run->text, px, p.rect, p.run->DrawColor(color), font);
}

} // namespace eng
