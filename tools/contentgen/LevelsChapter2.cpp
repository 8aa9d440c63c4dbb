#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {
namespace {

// Levels 11 to 16: explosive boxes, then ropes, weights, saws, springs and the switch.
void BlastAndJointLevels(std::vector<LevelDesign>& v) {
    v.push_back({11,
                 "three enemies crowd round an explosive box on a shelf, a hostage before the one below; one shot at the box takes them all.",
                 {-4.8, -8},
                 {Ground(), Rect("Shelf", -0.1, -5.2, 3.3, -4.6)},
                 {{0.5, -4.6}, {2.8, -4.6}, {1.6, -8}},
                 {{1, {-1.6, -8}}},
                 {{ExplodeBoxPrefab, {1.65, -4.1}}}});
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
