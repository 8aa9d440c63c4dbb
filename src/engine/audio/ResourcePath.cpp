/*
 * Builds the canonical relative form of a content path in one left-to-right pass over its
 * segments, or rejects the whole path without returning a partial result.
 */
#include "engine/audio/ResourcePath.h"

namespace eng {

std::optional<std::string> NormaliseResourcePath(std::string_view path) {
    std::string unified(path);
    for (char& c : unified)
        if (c == '\\') c = '/';
    if (unified.empty() || unified.front() == '/') return std::nullopt;
    if (unified.size() >= 2 && unified[1] == ':') return std::nullopt;

    std::string out;
    std::string_view rest = unified;
    while (!rest.empty()) {
        const size_t cut = rest.find('/');
        const std::string_view segment = rest.substr(0, cut);
        // The last segment has no slash after it, so the rest becomes empty and the loop ends.
        // "a//b/./c" comes out as "a/b/c".
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") return std::nullopt;
        if (!out.empty()) out += '/';
        out += segment;
    }
    // Input made only of dropped segments, such as "./", names nothing.
    if (out.empty()) return std::nullopt;
    return out;
}

} // namespace eng
