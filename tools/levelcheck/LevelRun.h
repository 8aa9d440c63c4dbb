#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Engine;
class GameObject;
} // namespace eng

namespace levelcheck {

/// Where the gun points for one finger position: the aim line's first point (the muzzle) and its
/// direction, read off the hero's aim line as the player sees it.
struct Aim {
    eng::Vec2 muzzle;
    eng::Vec2 direction; // unit
};

/// One headless play of a level scene from a fresh record: the engine, the shared game state the
/// start-up scene would have made, and a finger. The engine is the process's current one while the
/// run lives, so one run at a time per process. Frames are 1/60 s, as the headless app runs them.
class LevelRun {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    /// Sets up the engine and loads level `level` ("1" ...) with the assets under `assetDir` and a
    /// save in `dataDir` (which must be empty or hold only an earlier run's save). `seed` seeds the
    /// game's random choices. Check `error()` afterwards.
    LevelRun(const std::string& assetDir, const std::string& dataDir, int level, unsigned seed);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    /// Empty when the level loaded and its hero stands in it.
    const std::string& error() const { return m_error; }

    void Frames(int n);
    /// Game seconds played so far.
    double Seconds() const { return m_frames * FrameTime; }

    /// The finger, in screen pixels (bottom-left origin). A finger changes contact once a frame.
    void Down(eng::Vec2 screen);
    void Move(eng::Vec2 screen);
    void Up();
    bool FingerDown() const { return m_down; }

    /// Holds the finger at `screen` until the hero may fire (the aim line shows), at most `maxSeconds`.
    bool WaitForFire(eng::Vec2 screen, double maxSeconds);
    /// The aim line, when it is shown.
    std::optional<Aim> AimLine() const;

    /// World point to screen pixels through the main camera, and back at the play plane.
    eng::Vec2 ToScreen(eng::Vec2 world) const;
    eng::Vec2 ToWorld(eng::Vec2 screen) const;
    /// The hero's gun shoulder in the world (the centre it aims around).
    eng::Vec2 HeroShoulder() const;

    /// How the level ended, as the hero's end sequence decided it (the first call decides: a hostage
    /// shot after the last enemy changes nothing): it plays "success" on a win and "fail" on a loss.
    enum class Outcome { Playing, Won, Lost };
    Outcome Verdict() const;

    /// The level's state as the game keeps it.
    int EnemiesLeft() const;
    int BulletsLeft() const;
    /// Bullets still flying (active bullet objects).
    int BulletsInFlight() const;
    /// Where the first of them is.
    std::optional<eng::Vec2> FirstBullet() const;
    /// Enemies still alive.
    int LivingEnemies() const;
    /// Hostages dead (shot, blown up or fallen), whatever the verdict said.
    int HostagesHarmed() const;

private:
    void PassTheGuide();

    std::unique_ptr<eng::Engine> m_engine;
    std::string m_error;
    long m_frames = 0;
    bool m_down = false;
    eng::Vec2 m_finger;
};

} // namespace levelcheck
