/*
 * Drives eng::FileSystem against real files in a temporary directory that each test makes for
 * itself, except the join test, which handles strings only. The calls under test report failure by
 * a false or empty result plus a std::error_code, so the tests check the return value and, where
 * the cause matters, the code as well. Written content is read back through FileSystem::ReadFile,
 * so the write tests also rely on reading being exact.
 */
#include "engine/core/FileSystem.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using eng::FileSystem;
namespace fs = std::filesystem;

namespace {

// A failed read comes back as a marker text, so a comparison in a test fails with a readable value
// instead of touching an empty optional.
std::string Slurp(const fs::path& p) {
    std::error_code ec;
    return FileSystem::ReadFile(p.string(), ec).value_or("<unreadable>");
}

} // namespace

TEST(FileSystem, JoinsWithOneSeparator) {
    EXPECT_EQ(FileSystem::Join("/data/app", "ComData"), "/data/app/ComData");
    EXPECT_EQ(FileSystem::Join("/data/app/", "ComData"), "/data/app/ComData");
    // The root already ends in a separator, so none is added. An empty directory must give the
    // bare name: "/ComData" would turn a relative path into an absolute one.
    EXPECT_EQ(FileSystem::Join("/", "ComData"), "/ComData");
    EXPECT_EQ(FileSystem::Join("", "ComData"), "ComData");
}

TEST(FileSystem, CreatesNestedDirectoriesButNotOverAFile) {
    testsupport::TempDir dir;
    std::error_code ec;
    std::string nested = (dir.path() / "a" / "b" / "ComData").string();
    EXPECT_TRUE(FileSystem::CreateDirectories(nested, ec)) << ec.message();
    EXPECT_TRUE(fs::is_directory(nested));
    // True means that the directory exists afterwards, not that this call made it.
    // std::filesystem::create_directories returns false in this case.
    EXPECT_TRUE(FileSystem::CreateDirectories(nested, ec));  // already there
    std::ofstream(dir.path() / "file") << "x";
    EXPECT_FALSE(FileSystem::CreateDirectories((dir.path() / "file").string(), ec));
    EXPECT_TRUE(ec);
}

TEST(FileSystem, AtomicWriteReplacesTheWholeFileWithExactlyTheBytes) {
    testsupport::TempDir dir;
    std::string path = (dir.path() / "ComSave").string();
    std::error_code ec;
    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "a much longer first content", ec)) << ec.message();
    // The length is passed because construction from a plain C string would stop at the NUL and
    // test 6 bytes instead of 8.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, std::string("second\0x", 8), ec)) << ec.message();
    EXPECT_EQ(Slurp(path), std::string("second\0x", 8));
    // The content goes through a neighbour named path + ".tmp", which must be gone once the write
    // has succeeded.
    EXPECT_FALSE(FileSystem::Exists(path + ".tmp"));
    EXPECT_TRUE(FileSystem::WriteFileAtomic(path, "", ec));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST(FileSystem, FailedWritesLeaveTheOldFile) {
    testsupport::TempDir dir;
    std::string path = (dir.path() / "ComSave").string();
    std::error_code ec;
    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "old", ec));

    // The temporary name is taken by a directory: the write cannot start.
    fs::create_directory(path + ".tmp");
    EXPECT_FALSE(FileSystem::WriteFileAtomic(path, "new", ec));
    EXPECT_TRUE(ec);
    EXPECT_EQ(Slurp(path), "old");
    fs::remove(path + ".tmp");

    // The target is a directory: the rename fails and the temporary file goes away.
    std::string dirTarget = (dir.path() / "AlsoComSave").string();
    fs::create_directory(dirTarget);
    EXPECT_FALSE(FileSystem::WriteFileAtomic(dirTarget, "new", ec));
    EXPECT_TRUE(ec);
    EXPECT_TRUE(fs::is_directory(dirTarget));
    EXPECT_FALSE(FileSystem::Exists(dirTarget + ".tmp"));

    // The write does not create missing parent directories.
    EXPECT_FALSE(FileSystem::WriteFileAtomic((dir.path() / "missing" / "ComSave").string(), "new", ec));
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
}

TEST(FileSystem, ReadReportsWhatIsWrong) {
    testsupport::TempDir dir;
    std::error_code ec;
    EXPECT_FALSE(FileSystem::ReadFile((dir.path() / "none").string(), ec));
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(FileSystem::ReadFile(dir.str(), ec));
    EXPECT_EQ(ec, std::errc::is_a_directory);
    EXPECT_FALSE(FileSystem::Exists((dir.path() / "none").string()));
    EXPECT_TRUE(FileSystem::Exists(dir.str()));
}

TEST(FileSystem, RenameAsideNeverReplacesAnEarlierOne) {
    testsupport::TempDir dir;
    std::string path = (dir.path() / "ComSave").string();
    std::error_code ec;
    // Each round moves its file away, so the next one starts with the name free. The second finds
    // ".bad" taken and gets "-2", the third gets "-3".
    for (const char* content : {"first", "second", "third"}) {
        ASSERT_TRUE(FileSystem::WriteFileAtomic(path, content, ec));
        ASSERT_TRUE(FileSystem::RenameAside(path, ".bad", ec)) << ec.message();
        EXPECT_FALSE(FileSystem::Exists(path));
    }
    EXPECT_EQ(Slurp(path + ".bad"), "first");
    EXPECT_EQ(Slurp(path + ".bad-2"), "second");
    EXPECT_EQ(Slurp(path + ".bad-3"), "third");
    // The last round left nothing at the path, so there is no file to move.
    EXPECT_FALSE(FileSystem::RenameAside(path, ".bad", ec));
    EXPECT_TRUE(ec);
}
