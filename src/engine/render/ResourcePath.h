#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// The one spelling of a resource path under the asset root ("UI/gunpicture/1_00"): '/'
/// between parts, no empty or "." parts, '\\' read as '/'. Nothing for an empty path, an absolute
/// one (a leading separator or a drive letter) or one with a ".." part, so a path can never
/// reach outside the asset root.
std::optional<std::string> NormalizeResourcePath(std::string_view path);

} // namespace eng
