#pragma once
#include <string>
#include <unordered_set>

namespace eng {

/// Warnings that would repeat every frame (a missing picture, an unknown text tag), logged the
/// first time only, to the engine's error log.
class OnceLog {
public:
    /// Logs `message` the first time `key` is seen; returns whether it did.
    bool Warn(const std::string& key, const std::string& message);

private:
    std::unordered_set<std::string> m_seen;
};

/// Logs one warning of the render module.
void LogRenderWarning(const std::string& message);

} // namespace eng
