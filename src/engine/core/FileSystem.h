#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace eng {

/// File operations on plain path strings, for the game's data directory. None of them throws;
/// failures come back as false or nullopt with `error` set.
class FileSystem {
public:
    /// `base` + "/" + `name`, without doubling the separator when `base` already ends with one
    /// (platform data directories often do). An empty `base` gives `name`.
    static std::string Join(std::string_view base, std::string_view name);

    /// Creates `dir` and its missing parents; true when it exists as a directory afterwards.
    static bool CreateDirectories(const std::string& dir, std::error_code& error);
    /// Whether anything exists at `path`.
    static bool Exists(const std::string& path);
    /// The whole content of the regular file at `path`, as bytes. Anything else there (a FIFO, a
    /// device, a directory) is an error ("not a regular file"), found without waiting on it.
    static std::optional<std::string> ReadFile(const std::string& path, std::error_code& error);

    /// Replaces the file at `path` with exactly `content` (no byte-order mark, nothing added):
    /// writes "<path>.tmp", flushes it to storage, then renames it over `path`. On failure the
    /// file at `path` is left as it was and the temporary file is removed.
    static bool WriteFileAtomic(const std::string& path, std::string_view content, std::error_code& error);

    /// Renames the file at `path` to `path` + `suffix`, or, when that name is taken, to the
    /// first free one of `path` + `suffix` + "-2", "-3", ...; never replaces a file.
    /// Returns the new path.
    static std::optional<std::string> RenameAside(const std::string& path, std::string_view suffix,
                                                  std::error_code& error);
};

} // namespace eng
