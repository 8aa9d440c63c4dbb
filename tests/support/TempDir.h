#pragma once
#include <filesystem>
#include <string>

namespace testsupport {

/// A fresh directory under the system temp folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }
    /// Writes `text` to `relative` (parent folders made).
    void Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path m_path;
};

} // namespace testsupport
