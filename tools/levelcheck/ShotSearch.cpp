#include "ShotSearch.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <numbers>
#include <functional>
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

} // namespace

// A hostage hit at any point of the flight spoils the shot, also after the last enemy has fallen:
// the rules would still call the level won, a player calls it a bug.
ShotOutlook Foresee(const ShotPredictor::Flight& flight) {
    ShotOutlook v;
    float last = -1;
    for (const ShotPredictor::Hit& hit : flight.hits) {
        if (hit.hostage) return {};
        ++v.kills;
        v.bounces = std::max(v.bounces, hit.bounces);
        last = std::max(last, hit.distance);
        if (!hit.prop.empty() && std::find(v.props.begin(), v.props.end(), hit.prop) == v.props.end()) v.props.push_back(hit.prop);
    }
    for (const auto& p : flight.props)
        if (p.distance <= last && std::find(v.props.begin(), v.props.end(), p.name) == v.props.end()) v.props.push_back(p.name);
    v.propsAhead = !flight.props.empty() || flight.propsSet > 0;
    return v;
}

namespace {

// The first prop an aim's flight meets, when it touches no hostage.
struct PropAim {
    std::string first;      // its name; empty for none
    int bounces = 0;        // before the bullet meets it
    bool setsGoing = false; // the flight breaks a prop or sets one going
};

PropAim PropAimOf(const ShotPredictor::Flight& f) {
    if (f.props.empty() || std::any_of(f.hits.begin(), f.hits.end(), [](const auto& h) { return h.hostage; })) return {};
    return {f.props.front().name, f.props.front().bounces, f.propsSet > 0};
}

struct Choice {
    std::size_t index = 0; // the sample to play
    int kills = 0;         // foreseen; 0 for a shot at a prop whose effect cannot be foreseen
    double window = 0;     // degrees of neighbouring samples with the same verdict
    ShotOutlook verdict;
};

using Bans = std::vector<std::pair<double, double>>; // angle ranges, degrees

bool Banned(const Bans& bans, double angle) {
    return std::any_of(bans.begin(), bans.end(), [&](auto& b) { return angle >= b.first - 1e-9 && angle <= b.second + 1e-9; });
}

// Runs of neighbouring samples that share a key, each with the sample in its middle.
template <class Key>
void Runs(const std::vector<Sample>& samples, const Bans& bans, double step, Key key,
          const std::function<void(std::size_t, std::size_t)>& run) {
    std::size_t i = 0;
    while (i < samples.size()) {
        std::size_t j = i;
        while (j + 1 < samples.size() && key(j + 1) == key(i) && samples[j + 1].angle - samples[j].angle < step * 1.5 &&
               !Banned(bans, samples[j + 1].angle))
            ++j;
        if (!Banned(bans, samples[i].angle)) run(i, j);
        i = j + 1;
    }
}

// The shot that kills the most, from the middle of the widest run of such aims. When no aim is
// foreseen to kill, the widest run of clean aims at the same first prop, those that break a prop
// or set one going (a crate, a switch, a hung weight) first: what it does is found by playing it.
std::optional<Choice> Choose(const std::vector<Sample>& samples, const std::vector<ShotOutlook>& verdicts,
                             const std::vector<PropAim>& propAims, const Bans& bans, double step, Bans& chosenRange) {
    std::optional<Choice> best;
    Runs(samples, bans, step, [&](std::size_t k) { return verdicts[k].kills; }, [&](std::size_t i, std::size_t j) {
        const int kills = verdicts[i].kills;
        const double width = samples[j].angle - samples[i].angle + step;
        if (kills > 0 && (!best || kills > best->kills || (kills == best->kills && width > best->window))) {
            best = Choice{(i + j) / 2, kills, width, verdicts[(i + j) / 2]};
            chosenRange = {{samples[i].angle, samples[j].angle}};
        }
    });
    for (const bool mustSetGoing : {true, false}) {
        if (best) return best;
        auto key = [&](std::size_t k) { return mustSetGoing && !propAims[k].setsGoing ? std::string() : propAims[k].first; };
        Runs(samples, bans, step, key, [&](std::size_t i, std::size_t j) {
            const double width = samples[j].angle - samples[i].angle + step;
            if (!key(i).empty() && (!best || width > best->window)) {
                ShotOutlook v = verdicts[(i + j) / 2];
                v.props = {key(i)};
                v.bounces = propAims[(i + j) / 2].bounces;
                v.propsAhead = true;
                best = Choice{(i + j) / 2, 0, width, v};
                chosenRange = {{samples[i].angle, samples[j].angle}};
            }
        });
    }
    return best;
}

// A win without the level's trick: straight shots (no bounce, no prop, no hostage anywhere on the
// flight) that between them take every enemy within the bullets, or for a line level, one enemy
// a shot with three stars. The greedy cover is what a player trying the obvious would do.
void CheckTrick(const std::vector<Sample>& samples, const ShotPredictor& predictor, TrickRule rule, LevelReport& report) {
    if (rule == TrickRule::None) return;
    report.trickChecked = true;
    std::vector<std::vector<Enemy*>> straight;
    std::vector<double> angles;
    std::vector<Enemy*> all;
    for (const Sample& s : samples) {
        const ShotPredictor::Flight f = predictor.Trace(s.aim);
        std::vector<Enemy*> taken;
        bool clean = true;
        for (const ShotPredictor::Hit& h : f.hits) {
            if (h.hostage) clean = false;
            else if (h.bounces == 0 && h.prop.empty()) taken.push_back(h.character);
            if (!h.hostage && std::find(all.begin(), all.end(), h.character) == all.end()) all.push_back(h.character);
        }
        if (clean && !taken.empty()) {
            straight.push_back(taken);
            angles.push_back(s.angle);
        }
    }
    const int enemies = report.enemies;
    std::vector<Enemy*> covered;
    std::string how;
    int shots = 0;
    while (static_cast<int>(covered.size()) < enemies && shots < report.bullets) {
        std::size_t best = straight.size();
        int gain = 0;
        for (std::size_t k = 0; k < straight.size(); ++k) {
            int g = 0;
            for (Enemy* e : straight[k]) g += std::find(covered.begin(), covered.end(), e) == covered.end();
            if (g > gain) gain = g, best = k;
        }
        if (best == straight.size()) break;
        for (Enemy* e : straight[best])
            if (std::find(covered.begin(), covered.end(), e) == covered.end()) covered.push_back(e);
        char buf[48];
        std::snprintf(buf, sizeof buf, "%s%.1f°", how.empty() ? "" : " + ", angles[best]);
        how += buf;
        ++shots;
    }
    if (static_cast<int>(covered.size()) < enemies) return;
    if (rule == TrickRule::NoStraightWin) {
        report.trickBypassed = true;
        report.trickNote = "straight shots win: " + how;
    } else if (rule == TrickRule::OneLine && enemies <= report.bullets - report.star3) {
        report.trickBypassed = true;
        report.trickNote = "one straight shot an enemy earns three stars";
    }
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

struct Played {
    std::vector<eng::Vec2> flight; // where the first bullet turned, and its end
};

// Lets go at the sample's finger position and plays on until the bullets have settled, past a won
// verdict too (a hostage may still be hit), and a while longer when the shot met a prop, whose
// effect (a falling weight, a swinging body) comes later.
Played PlayShot(LevelRun& run, const Sample& s, bool propAhead) {
    Played out;
    std::optional<eng::Vec2> last, heading;
    if (!run.FingerDown()) run.WaitForFire(s.screen, FireWaitSeconds);
    run.Move(s.screen);
    run.Frames(3);
    run.Up();
    int quiet = 0;
    const double until = run.Seconds() + SettleLimitSeconds;
    auto frame = [&] {
        run.Frames(1);
        if (std::optional<eng::Vec2> at = run.FirstBullet()) {
            if (last) {
                eng::Vec2 d = (*at - *last).Normalized();
                if (!heading || DegreesBetween(d, *heading) > 3) out.flight.push_back(*last);
                heading = d;
            }
            last = at;
        }
    };
    while (run.Seconds() < until && quiet < 20) {
        frame();
        quiet = run.BulletsInFlight() == 0 ? quiet + 1 : 0;
        if (run.Verdict() == LevelRun::Outcome::Lost) break;
    }
    // Kill routines wait a frame before they count, the end a frame more; a prop's effect longer.
    for (int i = 0, n = propAhead ? 150 : 10; i < n; ++i) frame();
    if (last) out.flight.push_back(*last);
    return out;
}

int StarsFor(int left, int star3, int star2) { return left >= star3 ? 3 : left >= star2 ? 2 : 1; }

} // namespace

LevelReport CheckLevel(int level, const SearchOptions& opt) {
    LevelReport report;
    report.level = level;
    std::vector<Sample> samples;
    // Aims found not to do what was foreseen, per shot of a play: a play after them tries others.
    std::vector<Bans> bansByShot;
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
        report.enemies = run.LivingEnemies();
        const ShotPredictor predictor = ShotPredictor::ForGunInHand();
        if (samples.empty()) {
            samples = Sweep(run, opt.stepDegrees);
            if (samples.empty()) {
                report.error = "the hero never aimed (fire stayed blocked, or no finger position reached the gun)";
                return report;
            }
            CheckTrick(samples, predictor, opt.trick, report);
        } else if (!run.WaitForFire(samples.front().screen, FireWaitSeconds)) {
            report.error = "fire stayed blocked";
            return report;
        }
        std::vector<eng::Vec2> points;
        std::vector<int> bounces;
        std::vector<std::string> props;
        double narrowest = 0;
        bool surprised = false;
        while (run.BulletsLeft() > 0 && run.Verdict() == LevelRun::Outcome::Playing && run.HostagesHarmed() == 0) {
            // Each shot is foreseen in the world as the shots before left it.
            std::vector<ShotOutlook> verdicts;
            std::vector<PropAim> propAims;
            for (const Sample& s : samples) {
                const ShotPredictor::Flight f = predictor.Trace(s.aim);
                verdicts.push_back(Foresee(f));
                propAims.push_back(PropAimOf(f));
            }
            const std::size_t shot = points.size();
            if (bansByShot.size() <= shot) bansByShot.resize(shot + 1);
            Bans range;
            std::optional<Choice> choice = Choose(samples, verdicts, propAims, bansByShot[shot], opt.stepDegrees, range);
            if (!choice) break;
            const int before = run.LivingEnemies();
            const Played played = PlayShot(run, samples[choice->index], choice->verdict.propsAhead);
            if (choice->kills == 0) {
                const double until = run.Seconds() + PropAftermathSeconds;
                while (run.Seconds() < until && run.Verdict() == LevelRun::Outcome::Playing && run.LivingEnemies() == before)
                    run.Frames(6);
            }
            points.push_back(samples[choice->index].screen);
            const int killed = before - run.LivingEnemies();
            if (killed > 0) {
                bounces.push_back(choice->verdict.bounces);
                for (const std::string& p : choice->verdict.props)
                    if (std::find(props.begin(), props.end(), p) == props.end()) props.push_back(p);
                narrowest = narrowest == 0 ? choice->window : std::min(narrowest, choice->window);
            } else {
                bounces.push_back(0);
            }
            if (opt.verbose)
                std::fprintf(stderr, "level %d play %d shot %zu: aim %.1f° (window %.1f°), predicted %d, killed %d%s%s\n", level, play,
                             points.size(), samples[choice->index].angle, choice->window, choice->kills, killed,
                             run.Verdict() == LevelRun::Outcome::Won    ? ", won"
                             : run.Verdict() == LevelRun::Outcome::Lost ? ", lost"
                                                                        : "",
                             run.HostagesHarmed() ? ", a hostage died" : "");
            if (opt.verbose)
            {
                const ShotPredictor::Flight f = predictor.Trace(samples[choice->index].aim);
                std::string met;
                for (const auto& p : f.props) met += " " + p.name;
                std::fprintf(stderr, "  predicted:%s\n  props met:%s\n  flew:     %s\n", PathText(f.path).c_str(), met.c_str(),
                             PathText(played.flight).c_str());
            }
            // A prop shot that killed nobody but changed the level (a crate broken, a weight dropped)
            // did its part for the shots after it; one that left the level as it was did nothing.
            bool didNothing = killed == 0;
            if (killed == 0 && choice->kills == 0) {
                const PropAim now = PropAimOf(predictor.Trace(samples[choice->index].aim));
                const PropAim then = propAims[choice->index];
                didNothing = now.first == then.first && now.setsGoing == then.setsGoing;
                if (!didNothing)
                    for (const std::string& p : choice->verdict.props)
                        if (std::find(props.begin(), props.end(), p) == props.end()) props.push_back(p);
            }
            if ((choice->kills > 0 && killed < choice->kills) || didNothing || run.Verdict() == LevelRun::Outcome::Lost ||
                run.HostagesHarmed() > 0) {
                // Not what was foreseen (or a prop that did nothing): this aim is not tried again
                // at this shot, in this play or the next.
                surprised = true;
                bansByShot[shot].push_back(range.front());
            }
        }
        report.gameSeconds += run.Seconds();
        // The end sequence takes a frame or two after the last kill.
        if (run.Verdict() == LevelRun::Outcome::Playing && run.EnemiesLeft() <= 0) run.Frames(30);
        const bool won = run.Verdict() == LevelRun::Outcome::Won && run.HostagesHarmed() == 0;
        // Of two wins with as few bullets, the wider window is the one a player finds.
        const int shots = static_cast<int>(points.size());
        if (won && (!report.won || shots < report.shots || (shots == report.shots && narrowest > report.window))) {
            report.won = true;
            report.shots = shots;
            report.points = points;
            report.window = narrowest;
            report.bounces = bounces;
            report.props = props;
            report.stars = StarsFor(report.bullets - report.shots, report.star3, report.star2);
        }
        // A play that went as foreseen is the search's best; one shot cannot be bettered.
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
                        {"gameSeconds", std::round(r.gameSeconds * 10) / 10}, {"error", r.error},
                        {"enemies", r.enemies}, {"bounces", r.bounces}, {"props", r.props},
                        {"trickChecked", r.trickChecked}, {"trickBypassed", r.trickBypassed}, {"trickNote", r.trickNote}};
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
    r.enemies = j.at("enemies");
    r.bounces = j.at("bounces").get<std::vector<int>>();
    r.props = j.at("props").get<std::vector<std::string>>();
    r.trickChecked = j.at("trickChecked");
    r.trickBypassed = j.at("trickBypassed");
    r.trickNote = j.at("trickNote");
    return r;
}

} // namespace levelcheck
