#include "engine/render/RichText.h"

#include "engine/render/Rgba8.h"

namespace eng {

std::vector<TextLine> ParseRichText(std::string_view text, Color base, std::vector<std::string>* otherTags) {
    std::vector<TextLine> lines(1);
    std::vector<Color> open;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        Color c = open.empty() ? base : open.back();
        TextLine& line = lines.back();
        if (!line.empty() && line.back().color == c)
            line.back().text += pending;
        else
            line.push_back({pending, c});
        pending.clear();
    };

    for (std::size_t i = 0; i < text.size();) {
        char ch = text[i];
        if (ch == '\n') {
            flush();
            lines.emplace_back();
            ++i;
            continue;
        }
        if (ch == '<') {
            std::size_t close = text.find('>', i);
            std::string_view tag = close == std::string_view::npos ? std::string_view{} : text.substr(i, close - i + 1);
            constexpr std::string_view opener = "<color=";
            if (tag.starts_with(opener)) {
                if (auto rgba = Rgba8::FromHex(tag.substr(opener.size(), tag.size() - opener.size() - 1))) {
                    flush();
                    Color c = rgba->ToColor();
                    open.push_back({c.r, c.g, c.b, c.a * base.a});
                    i = close + 1;
                    continue;
                }
            } else if (tag == "</color>" && !open.empty()) {
                flush();
                open.pop_back();
                i = close + 1;
                continue;
            }
            if (otherTags && !tag.empty()) otherTags->emplace_back(tag);
        }
        pending += ch;
        ++i;
    }
    flush();
    return lines;
}

} // namespace eng
