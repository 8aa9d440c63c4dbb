/*
 * Writes a JSON value as text by recursion, choosing a layout at each level: one line if it is
 * short, otherwise broken up, with the option of packing long lists of plain values several to a
 * line. Text is appended to the caller's string, and the caller has already placed the current
 * indent.
 */
#include "common/PrettyJson.h"

#include <algorithm>
#include <iterator>

namespace tooljson {

namespace {
constexpr std::size_t LineWidth = 110;
} // namespace

void AppendPretty(const nlohmann::ordered_json& v, std::string& out, LongLists lists, int indent) {
    if (!v.is_structured()) {
        out += v.dump();
        return;
    }
    // Empty containers count as flat, so they come out as {} or [].
    const bool flat = v.empty() || v.dump().size() + static_cast<std::size_t>(indent) < LineWidth;
    if (!flat && lists == LongLists::FillLines && v.is_array() &&
        std::none_of(v.begin(), v.end(), [](const nlohmann::ordered_json& e) { return e.is_structured(); })) {
        const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
        // Starting at the full width forces a break before the first value.
        std::size_t column = LineWidth;
        out += "[";
        for (auto it = v.begin(); it != v.end(); ++it) {
            std::string item = it->dump() + (std::next(it) == v.end() ? "" : ",");
            // The 1 is the separating space: at column 100 a 9-character item fits, a 10-character
            // one wraps.
            if (column + item.size() + 1 > LineWidth) {
                out += "\n" + pad;
                column = pad.size();
            } else {
                out += " ";
                ++column;
            }
            out += item;
            column += item.size();
        }
        out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + "]";
        return;
    }
    const std::string pad = flat ? "" : "\n" + std::string(static_cast<std::size_t>(indent + 2), ' ');
    out += v.is_object() ? "{" : "[";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += flat ? ", " : ",";
        first = false;
        out += pad;
        if (v.is_object()) out += nlohmann::ordered_json(it.key()).dump() + ": ";
        AppendPretty(*it, out, lists, indent + 2);
    }
    if (!flat) out += "\n" + std::string(static_cast<std::size_t>(indent), ' ');
    out += v.is_object() ? "}" : "]";
}

} // namespace tooljson
