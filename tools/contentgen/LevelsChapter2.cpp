#include "LevelShapes.h"
#include "BreakablePropTemplates.h"
#include "MovablePropTemplates.h"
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
    // A bunker on the right: a roof over the enemy and a back wall, its doorway one crate wide.
    auto bunker = [] {
        return std::vector<TerrainPiece>{Ground(), Rect("Roof", 1.1, -5.05, 7, -4.45), Rect("Back", 5.4, -8, 7, -4.45)};
    };
    // Stacked in the doorway, from the ground up to just under the roof.
    auto doorway = [](const char* prefab) {
        return std::vector<PropSpot>{{prefab, {1.6, -7.52}}, {prefab, {1.6, -6.54}}, {prefab, {1.6, -5.56}}};
    };
    v.push_back({17,
                 "the enemy hides in a bunker behind a stack of glass crates; shatter them and the flying glass "
                 "hits him, or the gap left under the roof lets a second shot through.",
                 {-4.8, -8},
                 bunker(),
                 {{3.6, -8}},
                 {},
                 doorway(GlassCratePrefab)});

    // A closed room high on the right whose floor has one wooden box in it, over a pool of acid.
    v.push_back({18,
                 "the enemy stands on a wooden box in the floor of a closed room; break the box from below and "
                 "he drops into the acid.",
                 {-4.8, -8},
                 {Rect("GroundLeft", -7, -12, 0.5, -8), Rect("GroundRight", 3.5, -12, 7, -8), Rect("Basin", 0.5, -12, 3.5, -8.7),
                  Rect("RoomWall", 0.6, -3.65, 1.2, 0.6), Rect("RoomRoof", 0.6, 0.6, 7, 1.2),
                  Rect("FloorLeft", 1.2, -3.65, 1.52, -3.02), Rect("FloorRight", 2.48, -3.65, 7, -3.02)},
                 {{2.0, -3.02}},
                 {},
                 {{WoodBoxPrefab, {2.0, -3.5}}, {AcidPoolPrefab, {2.0, -8.35}}}});

    // A narrow pit whose mouth a glass crate lids, under a leaking pipe.
    v.push_back({19,
                 "the enemy hides in a pit under a glass lid, out of any bullet's reach; break the lid and let "
                 "the leaking pipe's drops fall in on him.",
                 {-4.8, -8},
                 {Rect("GroundLeft", -7, -12, 1.0, -8), Rect("GroundRight", 2.6, -12, 7, -8),
                  Rect("PitFloor", 1.0, -12, 2.6, -10.9), Rect("LipLeft", 1.0, -8.3, 1.45, -8), Rect("LipRight", 2.15, -8.3, 2.6, -8),
                  Rect("Beam", 0.2, -0.6, 3.6, 0)},
                 {{1.8, -10.9}},
                 {},
                 {{GlassCratePrefab, {1.8, -7.52}}, {DripPipePrefab, {1.8, -1.2}}}});

    // The box level every player sees: two rooms of the level-18 kind side by side over one acid
    // pool, and two prizes on the ground, free to take for a bullet each.
    v.push_back({20,
                 "two enemies stand on wooden boxes in the floor of a closed room over acid; break each box from "
                 "below, and shoot the prizes on the ground if the bullets allow.",
                 {-4.8, -8},
                 {Rect("GroundLeft", -7, -12, 0.3, -8), Rect("GroundRight", 3.8, -12, 7, -8), Rect("Basin", 0.3, -12, 3.8, -8.7),
                  Rect("RoomWall", 0, -3.65, 0.6, 0.6), Rect("RoomRoof", 0, 0.6, 7, 1.2), Rect("FloorLeft", 0.6, -3.65, 0.72, -3.02),
                  Rect("FloorMiddle", 1.68, -3.65, 2.42, -3.02), Rect("FloorRight", 3.38, -3.65, 7, -3.02)},
                 {{1.2, -3.02}, {2.9, -3.02}},
                 {},
                 {{WoodBoxPrefab, {1.2, -3.5}},
                  {WoodBoxPrefab, {2.9, -3.5}},
                  {AcidPoolPrefab, {2.05, -8.35}},
                  {RewardSpotPrefab, {-2.6, -7.55}},
                  {RewardSpotPrefab, {-1.3, -7.55}}}});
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
