#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace tooljson {

/// How a list of plain values too long for one line is broken up.
enum class LongLists {
    OneValuePerLine, // like any other long list
    FillLines,       // its values fill each line up to the width
};

/// Appends `value` as the content tools write it: arrays and objects that fit in 110 columns on one
/// line, larger ones broken up with two spaces per level. The same value always gives the same bytes.
void AppendPretty(const nlohmann::ordered_json& value, std::string& out, LongLists lists, int indent = 0);

} // namespace tooljson
