#include "JsonText.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

namespace content {
namespace {

constexpr std::size_t LineWidth = 110;

void Pretty(const Json& v, std::string& out, int indent) {
    if (!v.is_structured()) {
        out += v.dump();
        return;
    }
    const bool flat = v.empty() || v.dump().size() + static_cast<std::size_t>(indent) < LineWidth;
    if (!flat && v.is_array() && std::none_of(v.begin(), v.end(), [](const Json& e) { return e.is_structured(); })) {
        // A long list of plain values fills its lines instead of taking one each.
        const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
        std::size_t column = LineWidth;
        out += "[";
        for (auto it = v.begin(); it != v.end(); ++it) {
            std::string item = it->dump() + (std::next(it) == v.end() ? "" : ",");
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
        if (v.is_object()) out += Json(it.key()).dump() + ": ";
        Pretty(*it, out, indent + 2);
    }
    if (!flat) out += "\n" + std::string(static_cast<std::size_t>(indent), ' ');
    out += v.is_object() ? "}" : "]";
}

} // namespace

double Round(double v) {
    double r = std::round(v * 10000) / 10000;
    return r == 0 ? 0.0 : r; // no "-0"
}

Json Pt(double x, double y) { return Json::array({Round(x), Round(y)}); }
Json Pt(double x, double y, double z) { return Json::array({Round(x), Round(y), Round(z)}); }

std::string JsonText(const Json& value, std::string_view comment) {
    std::string out;
    std::istringstream lines{std::string(comment)};
    for (std::string line; std::getline(lines, line);) out += line.empty() ? "//\n" : "// " + line + "\n";
    Pretty(value, out, 0);
    out += "\n";
    return out;
}

} // namespace content
