#pragma once
#include <string>
#include <vector>

#include "ShotPredictor.h"
#include "engine/core/Math.h"

namespace levelcheck {

/// What the check of one level found.
struct LevelReport {
    int level = 0;
    int bullets = 0;      // the stage row's bullets
    int star3 = 0;        // bullets left for three stars
    int star2 = 0;
    int enemies = 0;      // at the start
    bool won = false;
    int shots = 0;        // bullets the winning play used (the fewest found)
    int stars = 0;        // what that play earns
    std::vector<eng::Vec2> points;  // where the finger let go for each shot, screen pixels
    double window = 0;    // degrees of aim that do as well, round the narrowest shot of the win
    std::vector<int> bounces;       // per shot of the win: its bullet's bounces before its last kill
    std::vector<std::string> props; // the level's props that took part in the win
    bool trickChecked = false;      // the level names a trick, so a win without it was looked for
    bool trickBypassed = false;     // ... and one was found: straight shots that win on their own
    std::string trickNote;          // how it was bypassed
    int plays = 0;        // plays of the level the search needed
    double gameSeconds = 0;
    std::string error;    // why the level could not be checked
};

/// What a level's trick rules out, so the check can look for a win without it.
enum class TrickRule {
    None,          // nothing: a straight shot is the level's point (the tutorial)
    NoStraightWin, // no set of straight shots (no bounce, no prop) wins the level
    OneLine,       // the trick is one straight line through several: one enemy a shot earns no three stars
};

struct SearchOptions {
    std::string assetDir;
    std::string dataDir;          // a folder of its own for each play's save
    double stepDegrees = 0.5;     // the aim sweep's step
    int maxPlays = 12;
    TrickRule trick = TrickRule::None;
    unsigned seed = 1;
    /// Writes each play's shots to stderr: the aim, what was predicted and what happened.
    bool verbose = false;
};

/// Searches for a set of shots that wins `level`, fewest bullets first: it sweeps the finger round
/// the hero to learn where each finger position points the gun, predicts every aim's flight, and
/// plays the most promising shots one after another (each released once the bullets before it
/// have settled), replaying from the start when a shot does not do what was predicted. Where no
/// aim is foreseen to kill (a prop that moves, a rope, a spring), it plays aims at the props and
/// keeps what works. A win counts only when no hostage dies at any time, also after the last
/// enemy has fallen.
LevelReport CheckLevel(int level, const SearchOptions& options);

/// What the search expects of one shot, from its foreseen flight.
struct ShotOutlook {
    int kills = 0;                  // living enemies it takes; 0 when it touches a hostage anywhere on its way
    int bounces = 0;                // before the last of them
    std::vector<std::string> props; // props that took part: met before the last kill, or whose blast killed
    bool propsAhead = false;        // it meets a prop (which may do what cannot be foreseen)
};
ShotOutlook Foresee(const ShotPredictor::Flight& flight);

/// One line of JSON for a report, and back.
std::string ToJson(const LevelReport& r);
LevelReport FromJson(const std::string& line);

} // namespace levelcheck
