/*
 * Runs SaveStore against real files in a temporary directory, through first start, loading,
 * saving, unreadable files and failed writes. Tests plant a file with PutFile or let the store
 * create one, then compare the held record with what FileRecord deciphers from disk. The fixed
 * clock makes the names of set-aside files predictable, and captured stderr shows what was logged.
 * Load hands out a reference to the record that Save later writes, so tests change that reference
 * in place.
 */
#include "game/foundation/SaveStore.h"

#include "engine/core/Cipher.h"
#include "engine/core/FileSystem.h"
#include "game/foundation/SaveCodec.h"
#include "SaveTestKit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SaveStoreTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // The suffix 20240501-102030 expected throughout is this time, so changing it means changing
    // those names as well.
    eng::FakeClock clock{TestDate(2024, 5, 1, 10, 20, 30), 2 * 3600};
    eng::Settings settings = TestSettings();

    std::string SaveFile() const { return (dir.path() / "ComData" / "ComSave").string(); }

    // A failed read gives a marker text instead of an error, so a comparison with expected
    // contents fails visibly and does not stop the test.
    std::string FileText(const std::string& path) const {
        std::error_code ec;
        return eng::FileSystem::ReadFile(path, ec).value_or("<unreadable>");
    }

    // What the save file holds, deciphered here independently of the store.
    std::optional<SaveDataCom> FileRecord() const {
        return SaveCodec::Decode(FileText(SaveFile()), TestSaveKey, clock).record;
    }

    // The directory is created here because a test may plant its file before any store exists. A
    // failed ASSERT leaves only this helper, and the calling test runs on.
    void PutFile(const std::string& content) const {
        fs::create_directories(dir.path() / "ComData");
        std::error_code ec;
        ASSERT_TRUE(eng::FileSystem::WriteFileAtomic(SaveFile(), content, ec));
    }
};

} // namespace

TEST_F(SaveStoreTest, FreshStartWritesTheDefaultRecord) {
    // The trailing slash is deliberate: the directory and file names below must come out without a
    // doubled separator.
    SaveStore store(dir.str() + "/", settings, clock);
    EXPECT_EQ(store.SaveDirectory(), dir.str() + "/ComData");
    EXPECT_EQ(store.SaveFileName(), SaveFile());
    store.EnsureDefaultFile();

    std::string text = FileText(SaveFile());
    // The file has to be one bare line, with no line break and no byte order mark in front.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u);
    auto plain = eng::Cipher::DecryptAes256Ecb(TestSaveKey, eng::Cipher::Base64Decode(text).value_or(""));
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, SaveCodec::ToJson(SaveDataCom::GetDefaultSaveData(), clock));

    SaveDataCom& record = store.Load();
    EXPECT_EQ(record, SaveDataCom::GetDefaultSaveData());
    EXPECT_EQ(record.EndActiveDay.Kind(), eng::DateKind::Bare);
    EXPECT_EQ(store.Record(), &record);
}

TEST_F(SaveStoreTest, StartUpKeepsAnExistingFile) {
    SaveDataCom mine = SaveDataCom::GetDefaultSaveData();
    mine.TotalGoldCount = 777;
    PutFile(SaveCodec::Encode(mine, TestSaveKey, clock));
    SaveStore store(dir.str(), settings, clock);
    store.EnsureDefaultFile();
    EXPECT_EQ(store.Load().TotalGoldCount, 777);
}

// The first Load reads the file and later ones return the same object. Until then there is nothing
// to save, so Save returns false and must not create a file.
TEST_F(SaveStoreTest, LoadReadsOnceAndSaveWritesTheHeldRecord) {
    SaveStore store(dir.str(), settings, clock);
    EXPECT_FALSE(store.Save());  // nothing held yet
    EXPECT_FALSE(eng::FileSystem::Exists(SaveFile()));
    store.EnsureDefaultFile();

    SaveDataCom& record = store.Load();
    record.TotalGoldCount = 1500;
    record.SetGunLevelDic(3, 2);
    record.UnLockGunIdList = std::vector<int>{1, 13};
    record.EndActiveDay = clock.Now().AddDays(3);
    // The file now holds junk, so a second read would lose the 1500 coins. The Save further down
    // must overwrite the junk from the held record.
    PutFile("changed behind the store's back");
    EXPECT_EQ(&store.Load(), &record);
    EXPECT_EQ(store.Load().TotalGoldCount, 1500);

    ASSERT_TRUE(store.Save());
    EXPECT_EQ(FileRecord(), record);
    SaveStore nextRun(dir.str(), settings, clock);
    EXPECT_EQ(nextRun.Load(), record);
    // A date set from the clock has to keep its Local kind through the file; the default dates are
    // Bare.
    EXPECT_EQ(nextRun.Load().EndActiveDay.Kind(), eng::DateKind::Local);
}

// EnsureDefaultFile is left out on purpose, so Load itself has to notice the missing file, log it
// and write the default.
TEST_F(SaveStoreTest, MissingFileAtFirstReadStartsOver) {
    SaveStore store(dir.str(), settings, clock);
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.Load(), SaveDataCom::GetDefaultSaveData());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no save file"), std::string::npos);
    EXPECT_EQ(FileRecord(), SaveDataCom::GetDefaultSaveData());
}

TEST_F(SaveStoreTest, UnreadableFileIsMovedAsideAndTheDefaultWritten) {
    // A fixed seed gives the same noise bytes in each run, so a failure can be repeated.
    std::mt19937 rng(99);
    std::string noise(200, '\0');
    for (char& c : noise) c = static_cast<char>(rng() & 0xFF);
    // The contents fail at different stages: raw noise is not Base64, encoded noise does not
    // decipher to a record, "null" deciphers but is not an object, one record is enciphered with
    // another key, and 1e400 is beyond a double even though its member is unknown.
    const std::string unreadable[] = {
        noise,
        "",
        eng::Cipher::Base64Encode(noise),
        eng::Cipher::Base64Encode(eng::Cipher::EncryptAes256Ecb(TestSaveKey, "null")),
        SaveCodec::Encode(SaveDataCom::GetDefaultSaveData(), "0123456789abcdef0123456789ABCDEX", clock),
        eng::Cipher::Base64Encode(eng::Cipher::EncryptAes256Ecb(TestSaveKey, R"({"BoxLevel":5,"Later":1e400})")),
    };
    for (const std::string& content : unreadable) {
        // Each content gets its own directory. In a shared one the clock's single second would
        // make the set-aside names collide.
        testsupport::TempDir fresh;
        std::string file = (fresh.path() / "ComData" / "ComSave").string();
        fs::create_directories(fresh.path() / "ComData");
        std::error_code ec;
        ASSERT_TRUE(eng::FileSystem::WriteFileAtomic(file, content, ec));

        SaveStore store(fresh.str(), settings, clock);
        testing::internal::CaptureStderr();
        SaveDataCom loaded = store.Load();
        std::string log = testing::internal::GetCapturedStderr();

        EXPECT_EQ(loaded, SaveDataCom::GetDefaultSaveData());
        EXPECT_TRUE(store.UnreadableNoticePending()) << "the player is yet to be told";
        EXPECT_EQ(FileText(file + ".unreadable-20240501-102030"), content);
        EXPECT_EQ(SaveCodec::Decode(FileText(file), TestSaveKey, clock).record, SaveDataCom::GetDefaultSaveData());
        EXPECT_NE(log.find("unreadable"), std::string::npos) << log;
        EXPECT_NE(log.find(".unreadable-20240501-102030"), std::string::npos) << log;
        // The log may name the file but must not reveal the key.
        EXPECT_EQ(log.find(TestSaveKey), std::string::npos);
    }
}

TEST_F(SaveStoreTest, ALineWithBlanksAroundItIsReadAndWrittenBackBare) {
    SaveDataCom mine = SaveDataCom::GetDefaultSaveData();
    mine.TotalGoldCount = 777;
    // As an editor or a copy through another system leaves it.
    PutFile("\xEF\xBB\xBF" + SaveCodec::Encode(mine, TestSaveKey, clock) + "\r\n");
    SaveStore store(dir.str(), settings, clock);
    EXPECT_EQ(store.Load().TotalGoldCount, 777);
    EXPECT_FALSE(store.UnreadableNoticePending());
    EXPECT_FALSE(fs::exists(SaveFile() + ".unreadable-20240501-102030"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(FileText(SaveFile()), SaveCodec::Encode(mine, TestSaveKey, clock));
}

TEST_F(SaveStoreTest, OnlyARegularFileIsASaveAndAFifoDoesNotBlock) {
    fs::create_directories(dir.path() / "ComData");
    // Opening a FIFO for reading normally blocks until a writer appears, which would hang a store
    // that opened it like a plain file.
    ASSERT_EQ(::mkfifo(SaveFile().c_str(), 0644), 0);
    // A watchdog, so that a store that waits for a writer fails the test instead of hanging it.
    std::mutex m;
    std::condition_variable cv;
    bool done = false, unblocked = false;
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        // True means the store finished in time. After ten seconds without that, the thread opens
        // the write end itself to release the blocked reader.
        if (cv.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) return;
        unblocked = true;
        // With O_NONBLOCK this open fails when nobody is reading, so the watchdog cannot hang in
        // turn.
        int fd = ::open(SaveFile().c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    SaveStore store(dir.str(), settings, clock);
    testing::internal::CaptureStderr();
    SaveDataCom loaded = store.Load();
    std::string log = testing::internal::GetCapturedStderr();
    {
        std::lock_guard lock(m);
        done = true;
    }
    cv.notify_one();
    // The join must come before unblocked is read, since the other thread writes it.
    watchdog.join();
    EXPECT_FALSE(unblocked) << "the store waited for a writer";
    EXPECT_EQ(loaded, SaveDataCom::GetDefaultSaveData());
    EXPECT_NE(log.find("not a regular file"), std::string::npos) << log;
    EXPECT_TRUE(fs::is_fifo(SaveFile() + ".unreadable-20240501-102030")) << "set aside like any unreadable file";
    EXPECT_TRUE(fs::is_regular_file(SaveFile()));
    EXPECT_EQ(FileRecord(), SaveDataCom::GetDefaultSaveData());
}

// Both stores see the same clock second, so the second file finds its name taken and gets the
// suffix -2 instead of replacing the first.
TEST_F(SaveStoreTest, EarlierSetAsideFilesAreKept) {
    testing::internal::CaptureStderr();
    PutFile("first bad file");
    SaveStore(dir.str(), settings, clock).Load();
    PutFile("second bad file");
    SaveStore(dir.str(), settings, clock).Load();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(FileText(SaveFile() + ".unreadable-20240501-102030"), "first bad file");
    EXPECT_EQ(FileText(SaveFile() + ".unreadable-20240501-102030-2"), "second bad file");
}

TEST_F(SaveStoreTest, FailedWriteKeepsTheOldFileAndGoesOn) {
    SaveStore store(dir.str(), settings, clock);
    store.EnsureDefaultFile();
    SaveDataCom& record = store.Load();
    record.TotalDiamondCount = 42;
    ASSERT_TRUE(store.Save());

    record.TotalDiamondCount = 43;
    // A directory in the place of the temporary file makes the write fail before the save is
    // touched, so 42 must survive on disk while memory holds 43.
    fs::create_directory(SaveFile() + ".tmp");  // the write cannot even start
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Save());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cannot write"), std::string::npos) << log;
    ASSERT_TRUE(FileRecord());
    EXPECT_EQ(FileRecord()->TotalDiamondCount, 42);

    fs::remove(SaveFile() + ".tmp");
    // Once the obstacle is gone the same store must save again, so a failure may not leave it
    // disabled.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(FileRecord()->TotalDiamondCount, 43);
}

TEST_F(SaveStoreTest, UnwritableDataDirectoryIsLoggedNotThrown) {
    std::string notADirectory = (dir.path() / "plain-file").string();
    std::error_code ec;
    ASSERT_TRUE(eng::FileSystem::WriteFileAtomic(notADirectory, "x", ec));
    // The data path is a plain file, so ComData cannot be created below it. Loading must still
    // give a usable default record, while Save reports false.
    SaveStore store(notADirectory, settings, clock);
    testing::internal::CaptureStderr();
    store.EnsureDefaultFile();
    SaveDataCom& record = store.Load();
    EXPECT_FALSE(store.Save());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(record, SaveDataCom::GetDefaultSaveData());
    EXPECT_NE(log.find("cannot create"), std::string::npos) << log;
}
