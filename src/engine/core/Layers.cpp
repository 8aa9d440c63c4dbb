/*
 * Serves a process-wide table of 32 layer names, filled on first use and editable by index; an
 * out-of-range index is ignored on writing and gives an empty string on reading.
 */
#include "engine/core/Layers.h"

#include <array>

namespace eng {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[9] = "BodyHitEnemy";
        return n;
    }();
    return names;
}
} // namespace

int Layers::NameToLayer(const std::string& name) {
    auto& n = Names();
    // Unnamed slots never match, and among equal names the lowest index wins.
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

void Layers::SetName(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) Names()[layer] = name;
}

} // namespace eng
