#include "ShotSearch.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "LevelRun.h"
#include "ShotPredictor.h"
#include "engine/render/Screen.h"
#include "game/foundation/TableLookups.h"

namespace levelcheck {
namespace {

// The finger circles the hero this far out (world units), kept off the screen's edges and the
// HUD's top bar, where a touch would reach the buttons instead of the gun.
constexpr float SweepRadius = 3.2f;
constexpr float EdgeMargin = 30, TopMargin = 260, BottomMargin = 60;
// How close the aim must follow the finger for a sample to count (a touch the HUD took does not).
constexpr float FollowDegrees = 12;
constexpr double FireWaitSeconds = 12, SettleLimitSeconds = 9;
// What a broken prop sets going (a body falling, drops through a broken lid) may kill after the
// bullets have settled: after a shot that only breaks a prop, the level is watched this long.
constexpr double PropAftermathSeconds = 4;

struct Sample {
    double angle = 0; // degrees, of the finger round the shoulder
    eng::Vec2 screen;
    Aim aim;
};

float DegreesBetween(eng::Vec2 a, eng::Vec2 b) {
    float c = std::clamp(eng::Vec2::Dot(a.Normalized(), b.Normalized()), -1.0f, 1.0f);
    return std::acos(c) * 180 / std::numbers::pi_v<float>;
}

std::vector<Sample> Sweep(LevelRun& run, double step) {
    const eng::Vec2 shoulder = run.HeroShoulder();
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    std::vector<Sample> targets;
    for (double a = 0; a < 360 - 1e-9; a += step) {
        const double rad = a * std::numbers::pi / 180;
        eng::Vec2 world = shoulder + eng::Vec2{static_cast<float>(std::cos(rad)), static_cast<float>(std::sin(rad))} * SweepRadius;
        eng::Vec2 s = run.ToScreen(world);
        s.x = std::clamp(s.x, EdgeMargin, w - EdgeMargin);
        s.y = std::clamp(s.y, BottomMargin, h - TopMargin);
        targets.push_back({a, s, {}});
    }
    std::vector<Sample> samples;
    if (targets.empty() || !run.WaitForFire(targets.front().screen, FireWaitSeconds)) return samples;
    for (Sample& t : targets) {
        run.Move(t.screen);
        run.Frames(2); // the hands follow the finger one frame after it moves
        std::optional<Aim> aim = run.AimLine();
        if (!aim) continue;
        if (DegreesBetween(aim->direction, run.ToWorld(t.screen) - aim->muzzle) > FollowDegrees) continue;
        t.aim = *aim;
        samples.push_back(t);
    }
    return samples;
}

struct Verdict {
    int kills = 0;      // living enemies hit before any hostage
    bool clean = true;  // no hostage hit before the last of them
    int props = 0;      // breakable props broken on the way
};

Verdict Predict(const ShotPredictor& predictor, const Aim& aim) {
    Verdict v;
    const ShotPredictor::Flight flight = predictor.Trace(aim);
    v.props = flight.props;
    for (const ShotPredictor::Hit& hit : flight.hits) {
        if (hit.hostage) {
            v.clean = false;
            break;
        }
        ++v.kills;
    }
    return v;
}

struct Choice {
    std::size_t index = 0; // the sample to play
    int kills = 0;
    double window = 0;     // degrees of neighbouring samples with the same verdict
};

using Bans = std::vector<std::pair<double, double>>; // angle ranges, degrees

bool Banned(const Bans& bans, double angle) {
    return std::any_of(bans.begin(), bans.end(), [&](auto& b) { return angle >= b.first - 1e-9 && angle <= b.second + 1e-9; });
}

// The widest run of neighbouring aims with the same score, from the best score above 0.
template <class Score>
std::optional<Choice> ChooseBy(const std::vector<Sample>& samples, const std::vector<Verdict>& verdicts, const Bans& bans,
                               double step, Bans& chosenRange, Score score) {
    std::optional<Choice> best;
    std::size_t i = 0;
    while (i < samples.size()) {
        std::size_t j = i;
        const int kills = score(verdicts[i]);
        while (j + 1 < samples.size() && score(verdicts[j + 1]) == kills &&
               samples[j + 1].angle - samples[j].angle < step * 1.5 && !Banned(bans, samples[j + 1].angle))
            ++j;
        if (kills > 0 && !Banned(bans, samples[i].angle)) {
            double width = samples[j].angle - samples[i].angle + step;
            if (!best || kills > best->kills || (kills == best->kills && width > best->window)) {
                best = Choice{(i + j) / 2, kills, width};
                chosenRange = {{samples[i].angle, samples[j].angle}};
            }
        }
        i = j + 1;
    }
    return best;
}

// The shot that kills the most, from the middle of the widest run of such aims. When no shot
// kills, one that breaks a prop or sets one going (cover a shot clears, a box someone stands on,
// a switch, a hung weight), which changes
// what the next shots can reach.
std::optional<Choice> Choose(const std::vector<Sample>& samples, const ShotPredictor& predictor, const Bans& bans, double step,
                             Bans& chosenRange) {
    std::vector<Verdict> verdicts;
    for (const Sample& s : samples) verdicts.push_back(Predict(predictor, s.aim));
    std::optional<Choice> best = ChooseBy(samples, verdicts, bans, step, chosenRange, [](const Verdict& v) { return v.kills; });
    if (best) return best;
    best = ChooseBy(samples, verdicts, bans, step, chosenRange, [](const Verdict& v) { return v.props > 0 ? 1 : 0; });
    if (best) best->kills = 0;
    return best;
}

std::string PathText(const std::vector<eng::Vec2>& path) {
    std::string out;
    char buf[48];
    for (const eng::Vec2& p : path) {
        std::snprintf(buf, sizeof buf, " (%.2f, %.2f)", p.x, p.y);
        out += buf;
    }
    return out;
}

// Lets go at the sample's finger position and plays on until the bullets have settled. The
// flight of the first bullet is kept (where it turned) for a verbose report.
std::vector<eng::Vec2> PlayShot(LevelRun& run, const Sample& s) {
    std::vector<eng::Vec2> flight;
    std::optional<eng::Vec2> last, heading;
    if (!run.FingerDown()) run.WaitForFire(s.screen, FireWaitSeconds);
    run.Move(s.screen);
    run.Frames(3);
    run.Up();
    int quiet = 0;
    const double until = run.Seconds() + SettleLimitSeconds;
    while (run.Seconds() < until && quiet < 20) {
        run.Frames(1);
        quiet = run.BulletsInFlight() == 0 ? quiet + 1 : 0;
        if (std::optional<eng::Vec2> at = run.FirstBullet()) {
            if (last) {
                eng::Vec2 d = (*at - *last).Normalized();
                if (!heading || DegreesBetween(d, *heading) > 3) flight.push_back(*last);
                heading = d;
            }
            last = at;
        }
        if (run.Verdict() != LevelRun::Outcome::Playing) break;
    }
    run.Frames(10); // kill routines wait a frame before they count, the end a frame more
    if (last) flight.push_back(*last);
    return flight;
}

int StarsFor(int left, int star3, int star2) { return left >= star3 ? 3 : left >= star2 ? 2 : 1; }

} // namespace

LevelReport CheckLevel(int level, const SearchOptions& opt) {
    LevelReport report;
    report.level = level;
    std::vector<Sample> samples;
    Bans firstShotBans;
    for (int play = 1; play <= opt.maxPlays; ++play) {
        LevelRun run(opt.assetDir, opt.dataDir, level, opt.seed);
        report.plays = play;
        if (!run.error().empty()) {
            report.error = run.error();
            return report;
        }
        if (const StageItem* row = StageRowOrNone(level)) {
            report.bullets = row->bullet;
            report.star3 = row->star3;
            report.star2 = row->star2;
        }
        if (samples.empty()) {
            samples = Sweep(run, opt.stepDegrees);
            if (samples.empty()) {
                report.error = "the hero never aimed (fire stayed blocked, or no finger position reached the gun)";
                return report;
            }
        } else if (!run.WaitForFire(samples.front().screen, FireWaitSeconds)) {
            report.error = "fire stayed blocked";
            return report;
        }
        const ShotPredictor predictor = ShotPredictor::ForGunInHand();
        std::vector<eng::Vec2> points;
        double firstWindow = 0;
        bool surprised = false;
        Bans playBans = firstShotBans;
        while (run.BulletsLeft() > 0 && run.Verdict() == LevelRun::Outcome::Playing) {
            Bans range;
            std::optional<Choice> choice = Choose(samples, predictor, playBans, opt.stepDegrees, range);
            if (!choice) break;
            const int before = run.LivingEnemies();
            const std::vector<eng::Vec2> flight = PlayShot(run, samples[choice->index]);
            if (choice->kills == 0) {
                const double until = run.Seconds() + PropAftermathSeconds;
                while (run.Seconds() < until && run.Verdict() == LevelRun::Outcome::Playing && run.LivingEnemies() == before)
                    run.Frames(6);
            }
            if (points.empty()) firstWindow = choice->window;
            points.push_back(samples[choice->index].screen);
            const int killed = before - run.LivingEnemies();
            if (opt.verbose)
                std::fprintf(stderr, "level %d play %d shot %zu: aim %.1f° (window %.1f°), predicted %d, killed %d%s\n", level, play,
                             points.size(), samples[choice->index].angle, choice->window, choice->kills, killed,
                             run.Verdict() == LevelRun::Outcome::Won    ? ", won"
                             : run.Verdict() == LevelRun::Outcome::Lost ? ", lost"
                                                                        : "");
            if (opt.verbose)
                std::fprintf(stderr, "  predicted:%s\n  flew:     %s\n", PathText(predictor.Trace(samples[choice->index].aim).path).c_str(),
                             PathText(flight).c_str());
            if (killed < choice->kills || run.Verdict() == LevelRun::Outcome::Lost) {
                // Not what the prediction said: this aim is not tried again, in this play or, for
                // a first shot, in the next.
                surprised = true;
                playBans.push_back(range.front());
                if (points.size() == 1) firstShotBans.push_back(range.front());
            }
        }
        report.gameSeconds += run.Seconds();
        // The end sequence takes a frame or two after the last kill.
        if (run.Verdict() == LevelRun::Outcome::Playing && run.EnemiesLeft() <= 0) run.Frames(30);
        const bool won = run.Verdict() == LevelRun::Outcome::Won;
        if (won && (!report.won || static_cast<int>(points.size()) < report.shots)) {
            report.won = true;
            report.shots = static_cast<int>(points.size());
            report.points = points;
            report.window = firstWindow;
            report.stars = StarsFor(report.bullets - report.shots, report.star3, report.star2);
        }
        // A play that went as predicted is the search's best; one shot cannot be bettered.
        if ((report.won && report.shots <= 1) || !surprised) break;
    }
    return report;
}

std::string ToJson(const LevelReport& r) {
    nlohmann::json points = nlohmann::json::array();
    for (const eng::Vec2& p : r.points) points.push_back({std::round(p.x), std::round(p.y)});
    nlohmann::json j = {{"level", r.level}, {"bullets", r.bullets}, {"star3", r.star3},   {"star2", r.star2},
                        {"won", r.won},     {"shots", r.shots},     {"stars", r.stars},   {"points", points},
                        {"window", std::round(r.window * 10) / 10}, {"plays", r.plays},
                        {"gameSeconds", std::round(r.gameSeconds * 10) / 10}, {"error", r.error}};
    return j.dump();
}

LevelReport FromJson(const std::string& line) {
    LevelReport r;
    nlohmann::json j = nlohmann::json::parse(line);
    r.level = j.at("level");
    r.bullets = j.at("bullets");
    r.star3 = j.at("star3");
    r.star2 = j.at("star2");
    r.won = j.at("won");
    r.shots = j.at("shots");
    r.stars = j.at("stars");
    for (const auto& p : j.at("points")) r.points.push_back({p[0].get<float>(), p[1].get<float>()});
    r.window = j.at("window");
    r.plays = j.at("plays");
    r.gameSeconds = j.at("gameSeconds");
    r.error = j.at("error");
    return r;
}

} // namespace levelcheck
