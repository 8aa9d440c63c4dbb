// The real executable given arguments it cannot honour, or stopped by a signal: a clear message and
// a non-zero exit for the first, a quit with its save for the second.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>

#include <sys/wait.h>
#include <unistd.h>

#include "GameRun.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemClock.h"
#include "game/foundation/SaveCodec.h"
#include "game/foundation/SaveDataCom.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using gamerun::Decode;
using gamerun::RunGame;

TEST(CommandLineRun, ArgumentsThatCannotBeHonouredFailWithAMessage) {
    testsupport::TempDir data;
    const std::string dataDir = " --data-dir '" + data.str() + "'";
    const std::string shot = (data.path() / "shot.png").string();
    struct Case { std::string args; int code; const char* says; };
    const Case cases[] = {
        {"--frames 10 --script '" + data.str() + "'", 2, "is not a file"},
        {"--frames 10 --script '" + (data.path() / "none.txt").string() + "'", 2, "none.txt"},
        {"--frames 0 --screenshot '" + shot + "'", 2, "--screenshot"},
        // Every write to a full disk fails, though opening the file succeeds.
        {"--frames 5 --screenshot /dev/full", 1, "could not write /dev/full"},
        {"--frames 5 --screenshot '" + (data.path() / "no-such-dir" / "shot.png").string() + "'", 1, "could not write"},
    };
    for (const Case& c : cases) {
        std::string output;
        EXPECT_EQ(RunGame(c.args + dataDir, &output), c.code) << c.args << "\n" << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << c.args << "\n" << output;
    }
    EXPECT_FALSE(fs::exists(shot)) << "no blank picture is written";
}

// Reads the caught-signal mask of a process from /proc.
bool Catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
        return (mask >> (signal - 1)) & 1;
    }
    return false;
}

// The exit status of `pid` within `limit`, or nullopt (the process is killed then).
std::optional<int> WaitFor(pid_t pid, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return std::nullopt;
}

TEST(CommandLineRun, TermAndInterruptQuitAHeadlessRunWithTheQuitSave) {
    for (int signal : {SIGTERM, SIGINT}) {
        testsupport::TempDir data;
        // The quit step alone sets the boss's hit points back to the kept ones before it saves.
        SaveDataCom record = SaveDataCom::GetDefaultSaveData();
        record.LastBossHp = 400;
        record.CurrentBossHp = 120;
        fs::create_directories(data.path() / "ComData");
        const fs::path save = data.path() / "ComData" / "ComSave";
        std::ofstream(save, std::ios::binary)
            << SaveCodec::Encode(record, eng::Settings::Load().SaveKey(), eng::SystemClock::Instance());

        // Everything the child needs is made before the fork: after it, only exec-safe calls.
        const std::string dataDir = data.str();
        std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "SDL_", 4) != 0) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const char* argv[] = {RICOCHET_BINARY, "--headless", "--data-dir", dataDir.c_str(), nullptr};
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(devNull, 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
            ::execve(RICOCHET_BINARY, const_cast<char* const*>(argv), envp.data());
            ::_exit(127);
        }
        ::close(devNull);
        // Signalled once the game catches the signal and the loader has gone on to the chapter
        // intro, so the record has been read and there is a quit save to make.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        auto started = [&] {
            return Catches(pid, signal) &&
                   gamerun::ReadAll(data.path() / "analytics-first.jsonl").find("EnterNewChapteb") != std::string::npos;
        };
        while (!started() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::kill(pid, signal);
        std::optional<int> status = WaitFor(pid, std::chrono::seconds(30));
        ASSERT_TRUE(status) << "signal " << signal << " did not end the run";
        EXPECT_TRUE(WIFEXITED(*status)) << "signal " << signal;
        EXPECT_EQ(WEXITSTATUS(*status), 0) << "signal " << signal;
        auto saved = Decode(save);
        ASSERT_TRUE(saved.record) << saved.detail;
        EXPECT_EQ(saved.record->CurrentBossHp, 400) << "the quit save ran, signal " << signal;
    }
}

} // namespace
