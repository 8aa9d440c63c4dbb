#include "LevelShapes.h"
#include "MovablePropTemplates.h"
#include "PropTemplates.h"

namespace content {
namespace {

// Levels 11 to 16: explosive boxes, then ropes, weights, saws, springs and the switch.
void BlastAndJointLevels(std::vector<LevelDesign>& v) {
    v.push_back({11,
                 "three enemies crowd round an explosive box on a shelf; one shot at the box takes them all.",
                 {-4.8, -8},
                 {Ground(), Rect("Shelf", -0.1, -5.2, 3.3, -4.6)},
                 {{0.5, -4.6}, {2.8, -4.6}, {1.6, -8}},
                 {},
                 {{ExplodeBoxPrefab, {1.65, -4.1}}}});
    v.push_back({12,
                 "the enemy hides behind a wall under an iron box on a rope; cut the rope and the box crushes him.",
                 {-4.8, -8},
                 {Ground(), Rect("Cover", 0.2, -8, 0.9, -3.2), Rect("Beam", 1.4, 3.0, 3.6, 3.6)},
                 {{2.4, -8}},
                 {},
                 {{IronBoxRopePrefab, {2.4, 3.0}}}});
    v.push_back({13,
                 "two enemies shoulder to shoulder behind cover; the spinning saw above them takes both once cut loose.",
                 {-4.8, -8},
                 {Ground(), Rect("Cover", 0.0, -8, 0.7, -3.0), Rect("Beam", 1.2, 3.0, 3.6, 3.6)},
                 {{1.9, -8}, {2.8, -8}},
                 {},
                 {{SawRopePrefab, {2.35, 3.0}}}});
    v.push_back({14,
                 "a hostage shields the enemy from every shot; shoot the chain of the spiked weight hung over him.",
                 {-4.8, -8},
                 {Ground(), Rect("Beam", 1.4, -1.6, 3.2, -1.0)},
                 {{2.6, -8}},
                 {{2, {1.7, -8}}},
                 {{SpikedWeightChainPrefab, {2.6, -1.6}}}});
    v.push_back({15,
                 "the enemy hides in a hut open only at the back; drop the iron box on the spring and it is thrown in at him.",
                 {-4.8, -8},
                 {Ground(), Rect("Beam", 1.6, 3.0, 3.4, 3.6), Rect("Wall", -0.8, -8, -0.3, -4.4), Rect("Roof", -0.8, -4.9, 1.6, -4.4)},
                 {{0.5, -8}},
                 {},
                 {{IronBoxRopePrefab, {2.4, 3.0}}, {SpringPrefab, {2.8, -7.5}}}});
    v.push_back({16,
                 "two enemies shelter in a bunker with an explosive box; the switch outside sets it off.",
                 {-4.8, -8},
                 {Ground(), Rect("Wall", 0.5, -8, 1.0, -4.4), Rect("Roof", 0.5, -4.4, 7, -3.8), Rect("Back", 4.4, -8, 7, -4.4)},
                 {{2.7, -8}, {3.9, -8}},
                 {},
                 {{SwitchBombPrefab, {-1.8, -7.5}}}});
}

// Levels 17 to 20: breakable and wooden boxes, acid, water drops and the pickups.
void BoxAndPickupLevels(std::vector<LevelDesign>& v) {
    (void)v;
}

} // namespace

// Chapter two brings in the props, one or two at a time.
std::vector<LevelDesign> ChapterTwoLevels() {
    std::vector<LevelDesign> v;
    BlastAndJointLevels(v);
    BoxAndPickupLevels(v);
    return v;
}

} // namespace content
