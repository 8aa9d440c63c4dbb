#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace content {

using Json = nlohmann::ordered_json;

/// A number kept to four decimal places, so written files read cleanly and never carry binary
/// noise such as 0.30000000000000004.
double Round(double v);
/// [x, y] rounded.
Json Pt(double x, double y);
/// [x, y, z] rounded.
Json Pt(double x, double y, double z);

/// The text of a content file: `comment` as leading "//" lines (content files allow them), then
/// the value with small arrays and objects on one line and larger ones broken up, ending in a
/// newline. The same value always gives the same bytes.
std::string JsonText(const Json& value, std::string_view comment = {});

} // namespace content
