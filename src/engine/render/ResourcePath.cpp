/*
 * Rebuilds a resource path part by part, so different spellings of one path give the same string.
 */
#include "engine/render/ResourcePath.h"

#include <cctype>

namespace eng {

std::optional<std::string> NormalizeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return std::nullopt;
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        return std::nullopt;
    std::string out;
    std::size_t start = 0;
    // The last part ends at size(), so `start` becomes size() + 1 and the loop stops: "a//b/"
    // gives "a/b".
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    // A path such as "./" has no part left and is refused like an empty one.
    if (out.empty()) return std::nullopt;
    return out;
}

} // namespace eng
