#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

// Populating a level scene when its hero is created: the markers tagged "Enemy" and "hostage"
// become the chapter's enemies and the hostages they name, and on a box level without a pickup
// taken yet, each "RewardPosition" spot gets a random box or key.
class LevelPopulation {
public:
    // The markers found, kept by the hero (`Shooter.RewardPosArray`, `EnemyPosArray`,
    // `HostagePosArray`).
    struct Markers {
        std::vector<eng::Handle<eng::GameObject>>& RewardPosArray;
        std::vector<eng::Handle<eng::GameObject>>& EnemyPosArray;
        std::vector<eng::Handle<eng::GameObject>>& HostagePosArray;
    };

    // Finds the markers of the running scene and puts the cast in their places.
    static void Populate(Markers& markers);
    // A pickup on reward spot `index`: a box or a key (1 in 2), gold, silver or iron (1, 3 and 6 in 10).
    static void CreatBox(const Markers& markers, int index);
};
