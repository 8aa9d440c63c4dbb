/*
 * Rounds coordinates and turns JSON values into file text with an optional comment header.
 */
#include "JsonText.h"

#include <cmath>
#include <sstream>

#include "common/PrettyJson.h"

namespace content {

double Round(double v) {
    // 0.12346 scales to 1234.6, rounds to 1235 and returns 0.1235; -0.00003 rounds to -0, which
    // the next line turns into 0.
    double r = std::round(v * 10000) / 10000;
    return r == 0 ? 0.0 : r; // no "-0"
}

Json Pt(double x, double y) { return Json::array({Round(x), Round(y)}); }
Json Pt(double x, double y, double z) { return Json::array({Round(x), Round(y), Round(z)}); }

std::string JsonText(const Json& value, std::string_view comment) {
    std::string out;
    std::istringstream lines{std::string(comment)};
    for (std::string line; std::getline(lines, line);) out += line.empty() ? "//\n" : "// " + line + "\n";
    tooljson::AppendPretty(value, out, tooljson::LongLists::FillLines);
    out += "\n";
    return out;
}

} // namespace content
