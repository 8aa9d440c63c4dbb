/*
 * Reads, writes and renames files through POSIX descriptors and std::filesystem, handing system
 * failures back in an error_code that the operations clear on entry. Reading opens first and
 * examines the open descriptor, so the check and the read concern the same file. Writing fills and
 * syncs a temporary sibling before renaming it over the target, and the directory is synced last
 * so that the new name lasts as well.
 */
#include "engine/core/FileSystem.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {

namespace {

// Must run before another library call can overwrite errno, which is why callers take the code
// ahead of close and unlink.
std::error_code LastError() { return {errno, std::generic_category()}; }

// errno has no word for "something other than a regular file is there".
class NotRegularFileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override { return "not a regular file"; }
};

std::error_code NotRegularFile() {
    // An error_code holds a pointer to its category and compares it by address, so one instance
    // has to outlive every code made from it.
    static const NotRegularFileCategory category;
    // The value must not be 0, since an error_code with value 0 tests as "no error".
    return {1, category};
}

int OpenForReading(const std::string& path) {
    for (;;) {
        // Without O_NONBLOCK a FIFO would wait for a writer for ever; what it opens is looked at
        // before a single byte is read.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

bool WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept less than asked: of 10000 bytes, 4096 taken leaves 5904 for the next
        // round.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a finished rename survive a power cut; a failure here loses nothing already written.
void SyncDirectoryOf(const std::string& path) {
    fs::path dir = fs::path(path).parent_path();
    // A bare name such as "save.dat" has an empty parent path, and its directory is the current
    // one.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string FileSystem::Join(std::string_view base, std::string_view name) {
    std::string out(base);
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

bool FileSystem::CreateDirectories(const std::string& dir, std::error_code& error) {
    error.clear();
    fs::create_directories(dir, error);
    if (error) return false;
    if (!fs::is_directory(dir, error)) {
        // is_directory answers a plain false, without an error, for something that exists but is
        // no directory; a code is supplied so that false always comes with one.
        if (!error) error = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}

bool FileSystem::Exists(const std::string& path) {
    std::error_code ignored;
    // Links are not followed, so a dangling symlink counts as existing. RenameAside depends on
    // this to avoid taking over such a name.
    return fs::exists(fs::symlink_status(path, ignored));
}

std::optional<std::string> FileSystem::ReadFile(const std::string& path, std::error_code& error) {
    error.clear();
    int fd = OpenForReading(path);
    if (fd < 0) {
        error = LastError();
        return std::nullopt;
    }
    struct stat info {};
    const bool statted = ::fstat(fd, &info) == 0;
    if (!statted || !S_ISREG(info.st_mode)) {
        error = !statted                ? LastError()
                : S_ISDIR(info.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                        : NotRegularFile();
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = LastError();
            ::close(fd);
            return std::nullopt;
        }
        // Zero means end of file. The size from fstat is not used, so a file that grows meanwhile
        // is read to its new end, and an empty file gives an empty string, not nullopt.
        if (n == 0) break;
        content.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

bool FileSystem::WriteFileAtomic(const std::string& path, std::string_view content, std::error_code& error) {
    error.clear();
    // A sibling name keeps both in one directory, as rename cannot move a file across file
    // systems.
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = LastError();
        return false;
    }
    // The sync has to precede the rename; otherwise a crash could leave the final name pointing at
    // incomplete data.
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    if (!ok) error = LastError();
    // A close error is recorded only when nothing failed earlier, so the first cause is the one
    // reported.
    if (::close(fd) != 0 && ok) {
        error = LastError();
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        error = LastError();
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}

std::optional<std::string> FileSystem::RenameAside(const std::string& path, std::string_view suffix,
                                                   std::error_code& error) {
    error.clear();
    std::string target = path + std::string(suffix);
    // rename silently replaces an existing target, so this search is what keeps earlier files.
    for (int n = 2; Exists(target); ++n) target = path + std::string(suffix) + "-" + std::to_string(n);
    fs::rename(path, target, error);
    if (error) return std::nullopt;
    SyncDirectoryOf(target);
    return target;
}

} // namespace eng
