#pragma once

// The blast of a grenade (`Grenade`): on the thrown grenade gun and on the grenade child of the
// exploding shell, found on that object.
class Blast {
public:
    // `Grenade.PlayExplose()`: the thrown grenade blows up; 1.1 s later the hero holds his gun again.
    virtual void PlayExplose() = 0;
    // `Grenade.PlayExploseFor12()`: the exploding shell's grenade blows up.
    virtual void PlayExploseFor12() = 0;

protected:
    ~Blast() = default;
};
