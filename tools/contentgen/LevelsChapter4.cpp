/*
 * Builds levels 31 to 40 as positional data, with hostages in most of them and no props. A hostage
 * entry puts a number before the position, while an enemy entry is the position alone. The spacing
 * between figures and cover is what makes a level work: a small shift can put a hostage on the
 * intended path or open a straight line to an enemy.
 */
#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {

// Chapter four puts people in the way: hostages before, behind and beside the enemies, cover to
// hide behind and heights to shoot up to or down from. A shot must end where it harms no one.
std::vector<LevelDesign> ChapterFourLevels() {
    std::vector<LevelDesign> v;
    v.push_back({31,
                 "a hostage and a pillar stand before the enemy; bank off the roof and come down between the pillar and the enemy.",
                 {-4.5, -8},
                 {Ground(), Rect("Pillar", 0.8, -8, 1.6, -3.4), Rect("Roof", -7, 1.0, 7, 2.0)},
                 {{2.6, -8}},
                 {{1, {-1.4, -8}}}});
    // Enemy and hostage share x 2.0, so the platform between them is all that parts them. It has
    // to keep reaching past that x on both sides.
    v.push_back({32,
                 "the enemy stands on a roof over a hostage; drop the shot on the enemy from the ceiling, the roof keeps it off the hostage.",
                 {-4.5, -8},
                 {Ground(), Platform("Roof", 0.4, 3.6, -4.2, 0.6), Rect("Ceiling", -7, 2.5, 7, 3.5), Rect("Wall", -1.2, -8, -0.6, -3.4)},
                 {{2.0, -4.2}},
                 {{2, {2.0, -8}}}});
    v.push_back({33,
                 "the enemy looks down from a tower behind a parapet; from below only a drop off the roof reaches it.",
                 {-4.5, -8},
                 {Ground(), Rect("Tower", 0.6, -8, 2.6, -2.5), Rect("Parapet", 0.6, -2.5, 1.0, -0.3), Rect("Roof", -7, 3.0, 7, 4.0),
                  Rect("Wall", 4.6, -8, 7, 3.0)},
                 {{1.8, -2.5}},
                 {}});
    // A bounce from the start point to the enemy's feet climbs 9.5 and falls 11.1 over 6.8 across,
    // a slope of 3.03. It passes about 4.2 above the hostage's feet and enters the hole about 1.1
    // above its near rim. Lowering the roof flattens the path and eats into both margins.
    v.push_back({34,
                 "the enemy crouches in a foxhole with a hostage by its rim; only a steep shot off the roof drops into the hole.",
                 {-4.5, -8},
                 {GroundWithPit(1.4, 3.2, 1.6), Rect("Roof", -7, 1.5, 7, 2.5), Rect("Wall", 5.2, -8, 7, 1.5)},
                 {{2.3, -9.6}},
                 {{3, {0.4, -8}}}});
    v.push_back({35,
                 "two enemies at two heights with a hostage between them; one bullet off the roof takes the high one and falls on the low one.",
                 {-4.5, -8},
                 {Ground(), Rect("Step", 0.2, -8, 2.2, -5.0), Rect("Roof", -7, 2.0, 7, 3.0), Rect("Wall", 5.0, -8, 7, 2.0),
                  Rect("Cover", -1.6, -8, -1.0, -5.4)},
                 {{1.2, -5.0}, {3.6, -8}},
                 {{1, {-0.3, -8}}}});
    v.push_back({36,
                 "you stand on a cliff and the enemy hides under an overhang behind a pillar; thread the gap and come back off the wall behind it.",
                 {-4.6, -2},
                 {Rect("Cliff", -7, -12, -3.0, -2), Overhang("Shelter", 3.4, 7, -2.2, -3.8), Rect("Floor", -3.0, -12, 7, -8),
                  Rect("Pillar", 0.0, -8, 0.6, -4.0)},
                 {{2.4, -8}},
                 {}});
    // The rail stands on the shelf's near edge and rises 1.6, stopping flat shots along the top.
    // The hostage is 1.4 to the left of the enemy on the floor below, under the shelf's cover.
    v.push_back({37,
                 "a hostage shelters under a shelf and the enemy stands on it; come down on the enemy, not up through the hostage.",
                 {-4.5, -8},
                 {Ground(), Platform("Shelf", -1.0, 3.4, -4.6, 0.5), Rect("Rail", -1.0, -4.6, -0.6, -3.0), Rect("Roof", -7, 0.5, 7, 1.5),
                  Rect("Wall", 5.0, -8, 7, 0.5)},
                 {{2.2, -4.6}},
                 {{2, {0.8, -8}}}});
    // The list holds no roof piece, so a shot sent up has nothing to bring it back. The path off
    // the back wall at x -5.4 has to pass over the cover's top at -4.6 yet stay below the ledge.
    // The third hostage is 1.8 beyond the enemy, in the way of a shot that carries on.
    v.push_back({38,
                 "hostages line the ledge under the roof, so the roof is out; bank off the wall behind you and across to the enemy.",
                 {-2.0, -8},
                 {Ground(), Rect("BackWall", -7, -8, -5.4, 4), Platform("Ledge", -1.0, 3.6, -2.6, 0.6),
                  Rect("Cover", 0.4, -8, 1.0, -4.6)},
                 {{3.0, -8}},
                 {{1, {0.0, -2.6}}, {3, {2.4, -2.6}}, {2, {4.8, -8}}}});
    // The slot is 1.8 wide with the enemy at its middle. A shot grazing the left tower's corner at
    // (0.2, -4.5) and reaching his feet falls 3.5 over 0.9, nearly 4 down for 1 across. Widening
    // the slot or lowering the towers lets flatter shots in.
    v.push_back({39,
                 "the enemy stands in a narrow slot between two hostages' towers; a steep drop off the roof threads the slot.",
                 {-4.5, -8},
                 {Ground(), Rect("TowerLeft", -1.0, -8, 0.2, -4.5), Rect("TowerRight", 2.0, -8, 3.2, -4.5), Rect("Roof", -7, 2.0, 7, 3.0)},
                 {{1.1, -8}},
                 {{2, {-0.4, -4.5}}, {3, {2.6, -4.5}}}});
    // The hostage on the step is only 0.8 past the enemy there, so a flat shot through him runs on
    // into her.
    v.push_back({40,
                 "three enemies at three heights and two hostages among them: the floor below the cliff, the step and the far floor, two bullets for three.",
                 {-4.6, -2},
                 {Rect("Cliff", -7, -12, -3.2, -2), Rect("Floor", -3.2, -12, 7, -8), Rect("Step", 1.0, -8, 3.0, -5.5),
                  Rect("Roof", -7, 3.0, 7, 4.0), Rect("Wall", 5.0, -8, 7, 3.0)},
                 {{-2.0, -8}, {2.0, -5.5}, {4.0, -8}},
                 {{1, {-0.6, -8}}, {2, {2.8, -5.5}}}});
    return v;
}

} // namespace content
