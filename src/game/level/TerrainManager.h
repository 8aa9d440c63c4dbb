#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

// Dresses a piece of terrain in the current chapter's materials, so one level layout looks
// different from chapter to chapter. The HUD adds it to every object tagged "Terrain".
class TerrainManager : public eng::Component {
public:
    // Its own object, taken when it starts.
    eng::Handle<eng::GameObject> Terrain;
    // The fill's two materials, by resource path: the back one, then the one over it.
    std::array<std::string, 2> mat1;

    // Dresses every object tagged "Terrain" of the running scene (the HUD does it when it wakes)
    // and returns them.
    static std::vector<eng::Handle<eng::GameObject>> DressTerrains();

private:
    void Start() override;
};
