#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

/// The named sorting layers renderers are drawn in, back to front. Read from "Render/SortingLayers"
/// on first use:
///
///   {"layers": ["Background", "Default", "Middle", "Foreground", "UI"]}
///
/// When the asset is missing the table above is used. "Default" is always present (added first
/// when a table leaves it out), and a name not in the table sorts as "Default", logged once.
class SortingLayers {
public:
    /// Position of the layer in the table: lower draws first.
    static int Order(std::string_view name);
    static const std::vector<std::string>& Names();

    /// Replaces the table (duplicates are dropped; "Default" is added first when absent).
    static void Set(std::vector<std::string> names);
    /// Replaces the table from a parsed file; throws ContentError naming `file` and the key.
    static void Load(const nlohmann::json& doc, const std::string& file);
    /// Re-reads "Render/SortingLayers" (after the asset root changed); the built-in table when the
    /// asset is missing. False when it is broken (logged; the table is left as it was).
    static bool LoadAsset();
};

} // namespace eng
