#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Normalises a resource path such as "Audio/MenuBtn": backslashes become '/', empty and "." segments
/// go. Returns nothing for an empty path, an absolute one (leading '/', or a drive such as "C:") or one
/// with a ".." segment, so content can never reach outside the asset root.
std::optional<std::string> NormaliseResourcePath(std::string_view path);

} // namespace eng
