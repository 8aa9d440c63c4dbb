/*
 * Holds the joint tree the characters share as one fixed table, in which a part stores its pivot
 * relative to its parent. Lookups go through that table by name, and a rest position comes from
 * adding pivots up the chain to the root. The sorting orders leave 16 free for the held gun,
 * between the near lower arm at 15 and the near hand at 17.
 */
#include "BodyPlan.h"

#include <stdexcept>

namespace art {

// Built on the first call and kept for the program's life, so references into it stay valid.
const std::vector<PartSpec>& BodyParts() {
    // Rest pose, heights in the character's frame: soles at 0, ankles 9, knees 45, hip
    // joints 81 (the pelvis's own pivot 83), waist 92, shoulders 128, neck 134, head centre
    // 160, crown 184, the tallest hat about 212.
    static const std::vector<PartSpec> parts = {
        {"pelvis", "", {0, 83}, {-26, -32}, {26, 18}, {-17, -10}, {17, 12}, 10},
        {"torso", "pelvis", {0, 9}, {-34, -10}, {34, 56}, {-19, -2}, {20, 46}, 11},
        {"head", "torso", {0, 42}, {-36, -8}, {36, 56}, {-23, 2}, {25, 50}, 12},
        {"hat", "head", HeadCentre, {-54, -44}, {54, 56}, {-22, -4}, {24, 24}, 13},
        {"upperArmL", "torso", {-3, 37}, {-12, -38}, {12, 8}, {-7, -33}, {7, 5}, 1},
        {"lowerArmL", "upperArmL", {0, -30}, {-11, -33}, {11, 7}, {-6, -28}, {6, 4}, 2},
        {"handL", "lowerArmL", {0, -26}, {-12, -20}, {12, 8}, {-8, -15}, {8, 1}, 3},
        {"upperLegL", "pelvis", {-4, -2}, {-13, -44}, {13, 10}, {-8.5, -38}, {8.5, 6}, 4},
        {"lowerLegL", "upperLegL", {0, -36}, {-12, -42}, {12, 8}, {-7.5, -38}, {7.5, 4}, 5},
        {"footL", "lowerLegL", {0, -36}, {-14, -13}, {26, 8}, {-8, -9}, {19, 3}, 6},
        {"upperLegR", "pelvis", {4, -2}, {-13, -44}, {13, 10}, {-8.5, -38}, {8.5, 6}, 7},
        {"lowerLegR", "upperLegR", {0, -36}, {-12, -42}, {12, 8}, {-7.5, -38}, {7.5, 4}, 8},
        {"footR", "lowerLegR", {0, -36}, {-14, -13}, {26, 8}, {-8, -9}, {19, 3}, 9},
        {"upperArmR", "torso", {3, 36}, {-12, -38}, {12, 8}, {-7, -33}, {7, 5}, 14},
        {"lowerArmR", "upperArmR", {0, -30}, {-11, -33}, {11, 7}, {-6, -28}, {6, 4}, 15},
        {"handR", "lowerArmR", {0, -26}, {-12, -20}, {12, 8}, {-8, -15}, {8, 1}, 17},
    };
    return parts;
}

const PartSpec& BodyPart(const std::string& name) {
    for (const PartSpec& p : BodyParts())
        if (p.name == name) return p;
    throw std::out_of_range("no body part " + name);
}

// Climbs to the root, whose joint is already in the character's frame, so the parents must not
// form a loop. For footR the heights add up to 83 - 2 - 36 - 36 = 9, the ankle.
P RestPosition(const std::string& name) {
    const PartSpec& p = BodyPart(name);
    return p.parent.empty() ? p.joint : RestPosition(p.parent) + p.joint;
}

} // namespace art
