/*
 * Runs level checks in forked child processes and turns their reports into a text table.
 * CheckLevels keeps up to a set number of children going; a child checks one level, writes its
 * report as a JSON line into a pipe and exits. The parent waits for a child to end, drains its
 * pipe and parses the text into the slot of that level, so the order of finishing does not matter.
 * FormatReports works on the finished list alone and needs no processes.
 */
#include "CheckPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

namespace levelcheck {
namespace {

// What the parent remembers about a running child, keyed by its pid. The slot indexes both the
// levels and the reports; fd is the pipe's read end, open until finish closes it.
struct Worker {
    std::size_t slot = 0;
    int fd = -1;
    std::string output;
};

std::string MakeTempDir() {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string. An
    // empty result means failure, which CheckLevels tests for.
    std::string pattern = (std::filesystem::temp_directory_path() / "levelcheck-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// In the child: check one level, write its report line, and leave without running the parent's
// destructors (the test runner's, say).
[[noreturn]] void RunChild(int level, SearchOptions opt, int fd) {
    std::string line;
    try {
        line = ToJson(CheckLevel(level, opt)) + "\n";
    } catch (const std::exception& e) {
        LevelReport r;
        r.level = level;
        r.error = std::string("failed: ") + e.what();
        line = ToJson(r) + "\n";
    }
    const char* p = line.data();
    std::size_t left = line.size();
    // A write may take only part of the line or be interrupted by a signal, so the loop resumes at
    // the first unsent byte. After another error it gives up, and the parent gets only what was
    // sent so far.
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    close(fd);
    // _exit does not flush stdio, so output the check printed would be lost without this.
    std::fflush(nullptr);
    _exit(0);
}

// Takes a copy because it sorts. An even count averages the middle two: 9, 1, 4, 2 sorts to 1, 2,
// 4, 9 and gives 3. An empty list gives 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

std::vector<LevelReport> CheckLevels(const std::vector<int>& levels, const SearchOptions& base, int jobs,
                                     const std::function<TrickRule(int)>& trickOf) {
    std::vector<LevelReport> reports(levels.size());
    const std::string root = MakeTempDir();
    std::map<pid_t, Worker> running;
    std::size_t next = 0;
    // Call this only for a pid that waitpid has returned and that is still in the map, since at()
    // throws otherwise. The child has ended by then, so reading runs to the end of the pipe.
    auto finish = [&](pid_t pid, int status) {
        Worker w = running.at(pid);
        running.erase(pid);
        char buf[4096];
        for (ssize_t n; (n = read(w.fd, buf, sizeof buf)) > 0;) w.output.append(buf, static_cast<std::size_t>(n));
        close(w.fd);
        LevelReport& r = reports[w.slot];
        try {
            r = FromJson(w.output);
        } catch (const std::exception&) {
            r.level = levels[w.slot];
            // The number is the raw wait status, not the exit code: on Linux, exit code 1 shows as
            // 256.
            r.error = "the check's process ended without a report (status " + std::to_string(status) + ")";
        }
    };
    while (next < levels.size() || !running.empty()) {
        // With jobs at zero or below, one child still runs at a time; otherwise the outer loop
        // would never get on.
        while (next < levels.size() && static_cast<int>(running.size()) < std::max(1, jobs)) {
            SearchOptions opt = base;
            opt.dataDir = root + "/level" + std::to_string(levels[next]);
            if (trickOf) opt.trick = trickOf(levels[next]);
            std::filesystem::create_directories(opt.dataDir);
            int fds[2];
            if (root.empty() || pipe(fds) != 0) {
                reports[next].level = levels[next];
                reports[next].error = "no temporary folder or pipe";
                ++next;
                continue;
            }
            // fork copies unflushed stdio buffers, and the child flushes its own before leaving,
            // so pending text would come out twice.
            std::fflush(nullptr);
            pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                RunChild(levels[next], opt, fds[1]);
            }
            // The parent must drop its write end before reading, or finish would wait forever for
            // the end of the pipe. Doing it before the next fork also keeps later children from
            // inheriting it.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                reports[next].level = levels[next];
                reports[next].error = "cannot start a process";
            } else {
                running[pid] = Worker{next, fds[0], {}};
            }
            ++next;
        }
        // When no start succeeded there is no child to wait for; going round again tries the
        // remaining levels or ends the loop.
        if (running.empty()) continue;
        // Reports are small (one line), so a child never blocks on a full pipe before it ends.
        int status = 0;
        pid_t done = waitpid(-1, &status, 0);
        if (done < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // waitpid(-1) also returns children that were started elsewhere in the process; those have
        // no slot and are passed over.
        if (running.contains(done)) finish(done, status);
    }
    std::error_code ec;
    if (!root.empty()) std::filesystem::remove_all(root, ec);
    return reports;
}

std::vector<int> ShippedLevels(const std::string& assetDir) {
    // Every level scene there is, also past a number not yet designed.
    std::vector<int> levels;
    std::error_code ec;
    // With the error code passed, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assetDir) / "Scenes", ec)) {
        const std::string stem = entry.path().stem().string();
        // One to three digits only, which also keeps stoi in range: "12.json" counts, "1000.json"
        // and "menu.json" do not, and "0.json" falls to the test below.
        if (entry.path().extension() != ".json" || stem.empty() || stem.size() > 3 ||
            !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (const int n = std::stoi(stem); n >= 1) levels.push_back(n);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::string FormatReports(const std::vector<LevelReport>& reports) {
    std::ostringstream out;
    out << "level  bullets  star3  fewest  left  stars  window  bounces  plays  trick  props\n";
    // Filled only by levels that were won, so unchecked and lost levels do not weigh on the curve.
    std::map<int, std::vector<double>> windows, bounces;
    for (const LevelReport& r : reports) {
        char line[200];
        if (!r.error.empty()) {
            std::snprintf(line, sizeof line, "%5d  not checked: ", r.level);
            out << line << r.error << "\n";
            continue;
        }
        const char* trick = !r.trickChecked ? "-" : r.trickBypassed ? "BYPASSED" : "ok";
        if (!r.won) {
            std::snprintf(line, sizeof line, "%5d  %7d  %5d  NOT WON after %d plays  trick %s", r.level, r.bullets, r.star3, r.plays, trick);
            out << line << (r.trickBypassed ? " (" + r.trickNote + ")" : std::string()) << "\n";
            continue;
        }
        std::string b;
        int most = 0;
        // Bounces of 0, 2 and 1 print as "0+2+1", while the curve takes only the highest, 2.
        for (int n : r.bounces) {
            b += (b.empty() ? "" : "+") + std::to_string(n);
            most = std::max(most, n);
        }
        std::snprintf(line, sizeof line, "%5d  %7d  %5d  %6d  %4d  %5d  %5.1f°  %7s  %5d  %5s  ", r.level, r.bullets, r.star3, r.shots,
                      r.bullets - r.shots, r.stars, r.window, b.c_str(), r.plays, trick);
        out << line;
        std::string props;
        for (const std::string& p : r.props) props += (props.empty() ? "" : ", ") + p;
        out << (props.empty() ? "-" : props);
        if (r.trickBypassed) out << "  (" << r.trickNote << ")";
        out << "\n";
        // Levels 1 to 10 fall in chapter 0 and 11 to 20 in chapter 1; the heading below turns
        // chapter 1 back into "11-20".
        const int chapter = (r.level - 1) / 10;
        windows[chapter].push_back(r.window);
        bounces[chapter].push_back(most);
    }
    // The curve: how tight the aim and how many bounces, chapter by chapter of ten levels.
    out << "curve (median window / median bounces per ten levels):";
    for (const auto& [chapter, w] : windows) {
        char part[64];
        std::snprintf(part, sizeof part, "  %d-%d %.1f°/%.1f", chapter * 10 + 1, chapter * 10 + 10, Median(w), Median(bounces[chapter]));
        out << part;
    }
    out << "\n";
    return out.str();
}

} // namespace levelcheck
