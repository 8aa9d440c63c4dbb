// The real executable killed with SIGKILL at random moments while it plays and saves: after every
// kill the save file must read back with the game's own codec, hold nothing older than the last
// save seen finished, and the game must never have set a file aside as unreadable.
//
// The generation a save holds is the record's LevelToShow: each run wins level 1 with one shot and
// collects, which moves LevelToShow on in memory; the autosave (every 60 s of game time, a fraction of
// a second headless) writes it. Every few generations the runs move to a fresh data folder, before
// the chapter's tenth level changes what follows a win.
//
// RICOCHET_KILLS sets the number of kills (default 300; 1000 for a long run), RICOCHET_KILL_SEED the
// seed of the kill moments.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../GameRun.h"
#include "support/TempDir.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Screen pixels of the 720 x 1280 headless screen, as in the first-level test: the tutorial's Get
// button (a fresh record only), the one aimed shot, the victory screen's Collect.
constexpr const char* TutorialScript =
    "250 down 368 232\n270 up\n320 down 594 272\n350 up\n900 down 400 240\n905 up\n";
constexpr const char* PlayScript = "320 down 594 272\n350 up\n900 down 400 240\n905 up\n";

// A folder is left after this many wins; the tenth level's win leads elsewhere.
constexpr int GenerationsPerFolder = 5;
// Kill moments are spread from the start of a run over start-up, the win, the collect and the first
// autosaves: over twice the (running average) time a run takes to save its new generation, so
// about half of the kills come after it however fast the machine is today.
constexpr double FirstWindowSeconds = 0.3;
constexpr double WindowPerGenerationTime = 2.0;

long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The running game, headless, its output thrown away.
pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? pid : -1;
}

// Which file the path names right now: each finished save is a new file renamed into place.
struct FileId {
    ino_t inode = 0;
    std::int64_t mtimeNs = 0;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> Identify(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_ino,
                  static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

bool AnySetAside(const fs::path& saveDir) {
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(saveDir, error))
        if (e.path().filename().string().starts_with("ComSave.unreadable")) return true;
    return false;
}

TEST(SaveKill, EveryKillLeavesAReadableSaveNoOlderThanTheLastFinishedOne) {
    const long kills = EnvNumber("RICOCHET_KILLS", 300);
    const unsigned long seed = static_cast<unsigned long>(EnvNumber("RICOCHET_KILL_SEED", 20240310));
    std::mt19937_64 random(seed);
    double window = FirstWindowSeconds;

    testsupport::TempDir root;
    const fs::path tutorial = root.path() / "tutorial.txt";
    const fs::path play = root.path() / "play.txt";
    std::ofstream(tutorial) << TutorialScript;
    std::ofstream(play) << PlayScript;

    int folder = 0;
    fs::path data = root.path() / "data-0";
    long midWrite = 0, unreadable = 0, rolledBack = 0, setAside = 0, advanced = 0, savesSeen = 0,
         earlyExits = 0;
    int highest = 0;
    for (long kill = 0; kill < kills; ++kill) {
        const fs::path save = data / "ComData" / "ComSave";
        // What the file holds before the run is the floor: nothing after may be older.
        int floor = 0;
        bool firstGameDone = false;
        if (fs::exists(save)) {
            SaveCodec::Decoded before = gamerun::Decode(save);
            ASSERT_TRUE(before.record) << "checked after the last kill: " << before.detail;
            floor = before.record->LevelToShow;
            firstGameDone = before.record->FirstGame;
            if (floor > SaveDataCom::GetDefaultSaveData().LevelToShow + GenerationsPerFolder) {
                data = root.path() / ("data-" + std::to_string(++folder));
                floor = 0;
                firstGameDone = false;
            }
        }
        const fs::path saveDir = data / "ComData";
        const fs::path file = saveDir / "ComSave";
        const int floorAtStart = floor;

        const pid_t pid = Spawn({RICOCHET_BINARY, "--headless", "--frames", "1000000000", "--scene", "1",
                                 "--seed", std::to_string(kill), "--data-dir", data.string(), "--script",
                                 (firstGameDone ? play : tutorial).string()});
        ASSERT_GT(pid, 0) << "cannot start " << RICOCHET_BINARY;
        const auto spawned = Clock::now();
        const double killAfter = std::uniform_real_distribution<double>(0.0, window)(random);
        const auto deadline = spawned + std::chrono::duration<double>(killAfter);
        std::optional<double> generationSavedAfter;
        // Watch the saves land until the kill: each new file that reads back is a finished save.
        std::optional<FileId> seen;
        bool exited = false;
        while (Clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                break;
            }
            if (std::optional<FileId> id = Identify(file); id && id != seen) {
                seen = id;
                SaveCodec::Decoded now = gamerun::Decode(file);
                ASSERT_TRUE(now.record)
                    << "kill " << kill << ": a save read while the game ran: " << now.detail;
                ++savesSeen;
                if (now.record->LevelToShow > floor) floor = now.record->LevelToShow;
                if (floor > floorAtStart && !generationSavedAfter)
                    generationSavedAfter = std::chrono::duration<double>(Clock::now() - spawned).count();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        if (exited) {
            ++earlyExits;
            ADD_FAILURE() << "kill " << kill << ": the game ended before it was killed";
        } else {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }

        if (generationSavedAfter)
            window = 0.8 * window + 0.2 * WindowPerGenerationTime * *generationSavedAfter;
        else
            window = std::min(window * 1.05, 10.0); // perhaps a slower machine than the window allows for

        if (fs::exists(saveDir / "ComSave.tmp")) ++midWrite;
        if (AnySetAside(saveDir)) {
            ++setAside;
            ADD_FAILURE() << "kill " << kill << ": the game set a save aside as unreadable in " << saveDir;
        }
        // Killed before the first write of a fresh folder: nothing to read yet.
        if (!fs::exists(file)) {
            EXPECT_EQ(floor, 0) << "kill " << kill << ": the save file is gone";
            continue;
        }
        SaveCodec::Decoded after = gamerun::Decode(file);
        if (!after.record) {
            ++unreadable;
            ADD_FAILURE() << "kill " << kill << ": unreadable after the kill: " << after.detail;
            continue;
        }
        const int generation = after.record->LevelToShow;
        if (generation < floor) {
            ++rolledBack;
            ADD_FAILURE() << "kill " << kill << ": the save went back from " << floor << " to " << generation;
        }
        if (generation > floorAtStart) ++advanced;
        if (generation > highest) highest = generation;
    }

    std::cout << "[ kills    ] " << kills << " kills (seed " << seed << "), " << midWrite
              << " with a save half written, " << savesSeen << " finished saves seen, " << advanced
              << " runs that saved a new generation, " << folder + 1 << " data folders; " << unreadable
              << " unreadable, " << rolledBack << " rolled back, " << setAside << " set aside, " << earlyExits
              << " early exits; kill window at the end " << window << " s\n";
    EXPECT_EQ(unreadable, 0);
    EXPECT_EQ(rolledBack, 0);
    // Without new generations the kills would prove nothing about losing a save: the runs must win,
    // collect and save often enough (about half of them do).
    EXPECT_GE(advanced, kills / 10) << "the runs no longer win level 1 and save: see the scripts above";
    EXPECT_GT(highest, SaveDataCom::GetDefaultSaveData().LevelToShow);
}

} // namespace
