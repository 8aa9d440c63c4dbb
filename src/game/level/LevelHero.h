#pragma once

// What the level asks of its hero (`Shooter` in the game): the end sequence and the gun swaps. The
// characters, the bullets and the HUD decide when; the hero plays it out. They are built before
// the hero and below it, so they hold this rather than the hero controller, and reach it through
// the scene's furniture (LevelFurniture::Hero).
class LevelHero {
public:
    // `Shooter.PlayEndAni(isVectory)`: the level's end sequence. The first call decides; later
    // ones change nothing.
    virtual void PlayEndAni(bool isVectory) = 0;
    // `Shooter.ShouLei()`: the hero takes the grenade.
    virtual void ShouLei() = 0;
    // `Shooter.Gatling()`: the hero takes the gatling gun.
    virtual void Gatling() = 0;
    // `Shooter.BuQiang()`: the hero gets his own gun back.
    virtual void BuQiang() = 0;

protected:
    ~LevelHero() = default;
};
