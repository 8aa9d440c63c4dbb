/*
 * Scans the text once, keeping a stack of open colours and the start of the text not yet emitted.
 * At a line break or a recognised tag the pending stretch goes to the builder in the colour on top
 * of the stack, and the scan resumes behind it. Everything else simply stays in the pending
 * stretch.
 */
#include "engine/render/RichTextRun.h"

namespace eng {

namespace {

/// Reads "<color=#RRGGBB>" or "<color=#RRGGBBAA>" at the start of `s`; its length, or 0.
size_t ReadColorTag(std::string_view s, Color& out) {
    constexpr std::string_view open = "<color=#";
    if (s.substr(0, open.size()) != open) return 0;
    size_t end = s.find('>', open.size());
    if (end == std::string_view::npos) return 0;
    uint8_t bytes[4];
    // The slice starts at the '#': in "<color=#FF0000>" the '>' is at 14, so substr(7, 7) gives
    // "#FF0000".
    if (!ParseHexRgba(s.substr(open.size() - 1, end - open.size() + 1), bytes)) return 0;
    out = Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return end + 1;
}

class Builder {
public:
    explicit Builder(RichTextLines& out) : m_out(out) { m_out.lines.emplace_back(); }
    void Append(std::string_view text, const std::optional<Color>& color) {
        // Skipping empty text keeps an empty line an empty list, and lets "a" and "b" around an
        // empty tag pair join into one run.
        if (text.empty()) return;
        auto& line = m_out.lines.back();
        if (!line.empty() && line.back().color == color)
            line.back().text.append(text);
        else
            line.push_back({std::string(text), color});
    }
    void NewLine() { m_out.lines.emplace_back(); }

private:
    RichTextLines& m_out;
};

} // namespace

Color RichTextRun::DrawColor(Color base) const {
    if (!color) return base;
    return {color->r, color->g, color->b, color->a * base.a};
}

RichTextLines ParseRichTextRuns(std::string_view text, bool richText) {
    RichTextLines out;
    Builder b(out);
    std::vector<Color> open;
    auto current = [&]() -> std::optional<Color> {
        if (open.empty()) return std::nullopt;
        return open.back();
    };
    size_t i = 0, textStart = 0;
    auto flush = [&](size_t upTo) { b.Append(text.substr(textStart, upTo - textStart), current()); };
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            flush(i);
            b.NewLine();
            textStart = ++i;
            continue;
        }
        if (c != '<' || !richText) {
            ++i;
            continue;
        }
        std::string_view rest = text.substr(i);
        Color color;
        if (size_t n = ReadColorTag(rest, color)) {
            // Flush before the push, because current() reads the stack when called and the text so
            // far belongs to the outer colour.
            flush(i);
            open.push_back(color);
            textStart = i += n;
            continue;
        }
        constexpr std::string_view close = "</color>";
        if (rest.substr(0, close.size()) == close && !open.empty()) {
            flush(i);
            open.pop_back();
            textStart = i += close.size();
            continue;
        }
        // Not a tag we understand: it stays in the text, and is reported once per kind by the caller.
        size_t end = rest.find_first_of(">\n");
        // Only the '<' is stepped over below, so a colour tag beginning inside this one is still
        // found.
        if (end != std::string_view::npos && rest[end] == '>') out.unsupportedTags.emplace_back(rest.substr(0, end + 1));
        ++i;
    }
    flush(text.size());
    return out;
}

} // namespace eng
