/*
 * Returns the data for ten levels, 51 to 60, written out as literals and calls to shape helpers.
 * An entry reads in a fixed order: number, hint, the player's start, terrain, enemies, hostages
 * and last the props, which level 59 leaves out. Characters are placed by the surface under them,
 * so a y matches the top of a floor, shelf, box or ledge and has to move with it. Props are placed
 * by their template's own origin, so their offset from the floor depends on the template.
 */
#include "LevelShapes.h"
#include "BreakablePropTemplates.h"
#include "MovablePropTemplates.h"
#include "PropTemplates.h"

namespace content {

// Chapter six asks for two ideas at once: a bank and a prop, and the props that came last (glass
// crates, wooden boxes, a spring that throws a box, the ledge a switch lowers, acid pools, a
// leaking pipe) beside the boxes. The shots bank
// longer than chapter five's, several from under a low shelter that the bullet must skip off first.
std::vector<LevelDesign> ChapterSixLevels() {
    std::vector<LevelDesign> v;
    // The shelves leave a gap from 1.82 to 2.78, 0.96 wide and centred on 2.3, where the wooden
    // box goes. Its centre is 0.48, half that width, below the shelf tops at -4.0, so that the
    // first enemy on the box stands level with the second on the shelf. The pool shares x 2.3 and
    // lies under the gap.
    v.push_back({51,
                 "an awning over you shuts out the sky; a low shot off the ramp climbs past it to the roof and drops on the shelf, where one enemy stands on a wooden box over acid.",
                 {-4.5, -8},
                 {Rect("GroundLeft", -7, -12, 1.2, -8), Rect("GroundRight", 3.4, -12, 7, -8), Rect("Basin", 1.2, -12, 3.4, -8.7),
                  Slope("Ramp", -2.6, -0.6, -8, -8, -6.6), Rect("Awning", -7, -3.4, -1.6, -2.8), Rect("Wall", 0.4, -8, 1.2, -2.6),
                  Platform("ShelfLeft", 1.2, 1.82, -4.0, 0.5), Platform("ShelfRight", 2.78, 3.4, -4.0, 0.5), Rect("Roof", -7, 3.5, 7, 4.5)},
                 {{2.3, -4.0}, {3.0, -4.0}},
                 {},
                 {{WoodBoxPrefab, {2.3, -4.48}}, {AcidPoolPrefab, {2.3, -8.35}}}});
    // Three crates stacked 0.98 apart, the lowest centred 0.48 above the floor, fill the doorway
    // up to the roof's underside at -5.05. The shot comes down through the 1.2 between the hut
    // roof's end at 3.4 and the far wall at 4.6.
    v.push_back({52,
                 "the enemy hides in a hut behind a glass door that faces the far wall; skip the shot off the floor to the roof and the far wall into the glass, and the flying glass gets him.",
                 {-4.5, -8},
                 {Ground(), Rect("HutWall", 0.0, -8, 0.6, -4.45), Rect("HutRoof", 0.0, -5.05, 3.4, -4.45), Rect("FarWall", 4.6, -8, 7, 2.0),
                  Rect("Roof", -7, 2.0, 7, 3.0)},
                 {{1.6, -8}},
                 {},
                 {{GlassCratePrefab, {2.9, -7.52}}, {GlassCratePrefab, {2.9, -6.54}}, {GlassCratePrefab, {2.9, -5.56}}}});
    // The rope hangs at x 2.4, which is 0.4 left of the spring's centre at 2.8. The spring throws
    // away from its centre, so that offset is what sends the box left into the hut; hung right of
    // 2.8 it would go the other way. The hook's y is the underside of the beam.
    v.push_back({53,
                 "the enemy hides in a hut open only at the back, a chimney hides the iron box's rope, you stand under a low shelter; skip the shot off the floor and the shelter to the roof and the rope, and the spring throws the box in at him.",
                 {-4.5, -8},
                 {Ground(), Platform("Shelter", -7, -2.6, -4.6), Rect("HutWall", -0.8, -8, -0.3, -4.4), Rect("HutRoof", -0.8, -4.9, 1.6, -4.4),
                  Rect("Chimney", 1.0, -4.4, 1.4, 1.8), Rect("Beam", 1.6, 3.0, 3.4, 3.6), Rect("Roof", -7, 4.0, 1.4, 5.0)},
                 {{0.5, -8}},
                 {},
                 {{IronBoxRopePrefab, {2.4, 3.0}}, {SpringPrefab, {2.8, -7.5}}}});
    // A pit 2.2 deep under ground at -8 has its floor at -10.2, the enemies' y. The box is centred
    // 0.5 above that floor and midway between them, 0.9 from either.
    v.push_back({54,
                 "an acid box waits in the pit among the enemies behind a slope; bank off the roof and down into the pit.",
                 {-4.5, -8},
                 {GroundWithPit(1.4, 4.4, 2.2), Slope("Bank", -0.6, 1.4, -8, -8, -6.0), Rect("Roof", -7, 1.5, 7, 2.5),
                  Rect("Wall", 4.4, -8, 7, 1.5)},
                 {{2.0, -10.2}, {3.8, -10.2}},
                 {},
                 {{AcidBoxPrefab, {2.9, -9.7}}}});
    // The cellar floor is at -10.4, 2.4 below the ground, with the box midway between the two
    // enemies there. The Keep roofs the cellar as far as 3.4 and the wall starts at 4.6, so the
    // chimney is 1.2 wide; a longer Keep narrows it.
    v.push_back({55,
                 "a fortress: two enemies on its roof behind a parapet, two in its cellar round a box, and you under a low shelter; skip each shot off the shelter and the ground to the sky, one for the roof, one down the chimney.",
                 {-4.5, -8},
                 {GroundWithPit(0.6, 4.6, 2.4), Platform("Shelter", -7, -3.2, -4.2), Rect("Keep", 0.2, -5.6, 3.4, -4.8), Rect("PillarLeft", 0.2, -8, 0.6, -5.6),
                  Rect("ParapetLeft", 0.2, -4.8, 0.6, -3.2), Rect("Wall", 4.6, -8, 7, 2.5), Rect("Roof", -7, 2.5, 7, 3.5)},
                 {{1.6, -4.8}, {2.8, -4.8}, {1.8, -10.4}, {3.8, -10.4}},
                 {{1, {-2.2, -8}}},
                 {{ExplodeBoxPrefab, {2.8, -9.9}}}});
    // The ledge is placed from the switch: 3.5 left and 0.5 down gives a centre of (1.65, -6.0),
    // and half its 0.4 thickness puts the top at -5.8, where the enemies stand. Lowered by 3, its
    // underside goes from -6.2 to -9.2, the floor of this 1.2 deep pit. The switch's face at 5.15
    // is 0.05 proud of the far wall. Move switch, enemies and pit together.
    v.push_back({56,
                 "two enemies stand on a ledge over an acid basin in a shut room; zig-zag the shot in under the ledge to the switch that lowers it into the acid.",
                 {-4.5, -8},
                 {GroundWithPit(0.0, 3.4, 1.2), Rect("Door", -0.8, -6.0, -0.2, -2.2), Platform("Canopy", -0.8, 5.2, -2.2), Rect("FarWall", 5.2, -8, 7, 2.0),
                  Rect("Roof", -7, 2.0, 7, 3.0)},
                 {{1.0, -5.8}, {2.4, -5.8}},
                 {},
                 {{SwitchLedgePrefab, {5.15, -5.5}}, {AcidPoolPrefab, {1.7, -8.85}}}});
    // Enemy, crate and pipe share x 3.6, the middle of the 0.7 opening between the lips. The crate
    // lies over that opening, so the drops get into the pit once it is broken.
    v.push_back({57,
                 "hostages fill the tunnel and the enemy hides in a pit past the tower under a glass lid; go over the tunnel, round the tower and down to break the lid, and the leaking pipe's drops fall in on him.",
                 {-4.5, -8},
                 {Rect("GroundLeft", -7, -12, 2.8, -8), Rect("GroundRight", 4.4, -12, 7, -8), Rect("PitFloor", 2.8, -12, 4.4, -10.9),
                  Rect("LipLeft", 2.8, -8.3, 3.25, -8), Rect("LipRight", 3.95, -8.3, 4.4, -8), Rect("TunnelTop", -2.0, -5.2, 1.6, -4.6),
                  Rect("Tower", 1.6, -8, 2.2, -4.0), Rect("Roof", -7, 2.0, 7, 3.0)},
                 {{3.6, -10.9}},
                 {{1, {-1.0, -8}}, {2, {0.6, -8}}},
                 {{GlassCratePrefab, {3.6, -7.52}}, {DripPipePrefab, {3.6, 1.4}}}});
    // The prefab's origin is 0.5 above the floor. The switch ends up at x 0.9, just behind the
    // cover, and the explosive box 3.5 further right at 4.4, past both enemies; shifting the
    // prefab moves the two together.
    v.push_back({58,
                 "the enemies wait under a long overhang behind cover, you under a low shelter; skip the shot off the floor and the shelter to the roof, and it drops in under the overhang.",
                 {-4.5, -8},
                 {Ground(), Platform("Shelter", -7, -2.6, -4.6), Overhang("Cliff", 5.0, 7, -3.0, -3.6), Rect("Cover", -0.2, -8, 0.4, -4.4), Rect("Roof", -7, 2.0, 7, 3.0)},
                 {{2.2, -8}, {3.2, -8}},
                 {{2, {-1.4, -8}}},
                 {{SwitchBombPrefab, {0.9, -7.5}}}});
    // The way into the yard is the 1.6 between the wall's side at 0.8 and the awning's end at 2.4.
    // The awning runs on to the far wall at 4.4, so nothing falls straight onto the enemy at 3.8.
    v.push_back({59,
                 "a plank over the tall wall drops the shot steeply into the yard; it skips in under the awning to the enemy at its back.",
                 {-4.5, -8},
                 {Ground(), Rect("Wall", 0.0, -8, 0.8, 0.0), Tilted("Plank", 0.5, 3.5, 2.4, 0.4, -10), Platform("Awning", 2.4, 4.4, -4.8, 0.4),
                  Rect("FarWall", 4.4, -8, 7, 4.0)},
                 {{3.8, -8}},
                 {{3, {-2.2, -8}}}});
    // PitFloor is one L-shaped outline: -10 from 0.4 to 4.2, then a step up to -8 under the lip.
    // On the shelf the hostage is just 0.5 from the enemy, which leaves that shot little room.
    v.push_back({60,
                 "the last room: an enemy under the lip, two round a box in the pit, one on the shelf, hostages in between; two bullets, every trick you know.",
                 {-4.6, -2},
                 {Rect("Cliff", -7, -12, -3.2, -2), Rect("Floor", -3.2, -12, 0.4, -8), Poly("PitFloor", {{0.4, -12}, {7, -12}, {7, -8}, {4.2, -8}, {4.2, -10}, {0.4, -10}}),
                  Platform("Shelf", -1.8, 0.6, -4.0, 0.5), Rect("Roof", -7, 3.0, 7, 4.0), Overhang("Lip", 4.2, 7, -4.6, -1.4)},
                 {{-1.6, -8}, {1.4, -10}, {3.2, -10}, {-0.4, -4.0}},
                 {{1, {-2.6, -8}}, {3, {0.1, -4.0}}},
                 {{ExplodeBoxPrefab, {2.3, -9.5}}}});
    return v;
}

} // namespace content
