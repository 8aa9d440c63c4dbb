/*
 * Builds levels 41 to 50 as positional data, with at least one box prop in each. A box's y is its
 * middle, 0.5 above the surface it rests on: a wall top at -4.0 gives -3.5. Figures use the
 * surface height itself, so moving a floor shifts both by the same amount. How far boxes stand
 * from enemies, hostages and one another matters as much as the walls. Worked shots below leave
 * from the player's listed point and bounce at equal angles.
 */
#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {

// Chapter five hands the player the boxes: explosive, timed and acid. A blast reaches where no
// bullet can, round walls and over parapets; it takes hostages as readily as enemies.
std::vector<LevelDesign> ChapterFiveLevels() {
    std::vector<LevelDesign> v;
    v.push_back({41,
                 "the enemy hides behind a wall with an explosive box on its top; the box's blast reaches where the bullet cannot.",
                 {-4.5, -8},
                 {Ground(), Rect("Wall", 0.6, -8, 1.6, -4.0), Rect("Roof", -7, 2.0, 7, 3.0)},
                 {{3.0, -8}},
                 {},
                 {{ExplodeBoxPrefab, {1.1, -3.5}}}});
    v.push_back({42,
                 "an explosive box stands by a hostage, the enemy under the awning; leave the box be and bank off the wall.",
                 {-4.5, -8},
                 {Ground(), Rect("Cover", -0.6, -8, 0.2, -5.0), Platform("Awning", 1.2, 5.0, -3.8, 0.5), Rect("Wall", 5.0, -8, 7, 1.0),
                  Rect("Roof", -7, 1.0, 7, 2.0)},
                 {{3.2, -8}},
                 {{1, {-2.4, -8}}},
                 {{ExplodeBoxPrefab, {-1.4, -7.5}}}});
    // The boxes are 2.6 apart with the tower between them, and the first blast has to reach the
    // second box for the chain to run. The roof stops at 2.0 instead of covering the whole room.
    v.push_back({43,
                 "two boxes in a row carry one blast round the tower to the enemies behind it; the first hides behind a crate, so drop on it.",
                 {-4.5, -8},
                 {Ground(), Rect("Crate", -1.4, -8, -1.0, -5.6), Rect("Tower", 0.4, -8, 1.6, -2.0), Rect("Roof", -7, 3.0, 2.0, 4.0)},
                 {{2.8, -8}, {4.4, -8}},
                 {},
                 {{ExplodeBoxPrefab, {-0.4, -7.5}}, {ExplodeBoxPrefab, {2.2, -7.5}}}});
    // The timed box sits at x 2.2, midway between the enemies at 1.4 and 3.0, with the shelf
    // between it and them.
    v.push_back({44,
                 "a timed box on the shelf: set it off and it blows two seconds later, over the enemies sheltering below.",
                 {-4.5, -8},
                 {Ground(), Platform("Shelf", 0.0, 4.0, -4.6, 0.6), Rect("Rail", 0.0, -4.6, 0.4, -2.8), Rect("Cover", -1.0, -8, -0.4, -5.2),
                  Rect("Roof", -7, 1.5, 7, 2.5)},
                 {{1.4, -8}, {3.0, -8}},
                 {},
                 {{TimerBoxPrefab, {2.2, -4.1}}}});
    // The gaps in the chain are about 2.8 from the first box to the second and 3.4 from the second
    // to the third. Spreading them risks breaking it. The hostage is about 5.7 from the top box,
    // and the wall stands between her and the lower two.
    v.push_back({45,
                 "a chain of three boxes runs down the room, the top one tucked under a lid; one shot that reaches any of them sets off all three, and the hostage must stay out of it.",
                 {-4.6, -2},
                 {Rect("Cliff", -7, -12, -3.2, -2), Rect("Floor", -3.2, -12, 7, -8), Rect("Wall", -1.0, -8, -0.2, -3.0),
                  Platform("Lid", -2.4, 0.4, -1.0), Platform("Shelf", 1.0, 3.0, -5.0, 0.4), Rect("Roof", -7, 2.5, 7, 3.5),
                  Rect("WallRight", 5.2, -8, 7, 2.5)},
                 {{0.4, -8}, {2.2, -5.0}, {3.8, -8}},
                 {{2, {-2.2, -8}}},
                 {{ExplodeBoxPrefab, {-0.6, -2.5}}, {ExplodeBoxPrefab, {1.4, -4.5}}, {TimerBoxPrefab, {3.0, -7.5}}}});
    v.push_back({46,
                 "enemies stand round a box at the bottom of a pit; bank off the roof down the shaft into the box.",
                 {-4.5, -8},
                 {GroundWithPit(0.6, 4.6, 2.5), Rect("Rim", 0.0, -8, 0.6, -6.0), Rect("Roof", -7, 1.0, 7, 2.0), Rect("Wall", 4.6, -8, 7, 1.0)},
                 {{1.4, -10.5}, {3.8, -10.5}},
                 {},
                 {{ExplodeBoxPrefab, {2.6, -10.0}}}});
    // The near box is 0.8 from both hostages, the far one 1.0 from both enemies. A bank to the far
    // box climbs 10 and falls 9.5 over 7.7 across, turning at x -0.55. It goes high over the near
    // box and clears the wall's far edge by about 1.1.
    v.push_back({47,
                 "two boxes: the near one stands by the hostages, the far one among the enemies; only a bank reaches the far one.",
                 {-4.5, -8},
                 {Ground(), Rect("Wall", 0.4, -8, 1.2, -3.5), Rect("Roof", -7, 2.0, 7, 3.0)},
                 {{2.2, -8}, {4.2, -8}},
                 {{1, {-2.2, -8}}, {3, {-0.6, -8}}},
                 {{ExplodeBoxPrefab, {-1.4, -7.5}}, {ExplodeBoxPrefab, {3.2, -7.5}}}});
    // The lip reaches 2.4 out from the wall at 4.0, to x 1.6, where the parapet stands. The box
    // rests on that lip straight above the enemy, with the parapet stopping flat shots at it.
    v.push_back({48,
                 "an acid box sits high on the ledge over the enemy's hiding place; its blast is the only way in.",
                 {-4.5, -8},
                 {Ground(), Overhang("Wall", 4.0, 7, -3.6, -2.4), Rect("Parapet", 1.6, -3.6, 2.0, -2.4), Rect("Cover", 0.2, -8, 1.0, -4.8),
                  Rect("Roof", -7, 2.0, 7, 3.0)},
                 {{2.6, -8}},
                 {},
                 {{AcidBoxPrefab, {2.6, -3.1}}}});
    // The box is 0.9 from both enemies. A bank to its middle has a slope of 2.37 and clears the
    // wall's far edge by only about 0.2, so raising the wall or lowering the roof can shut it out.
    v.push_back({49,
                 "the timed box stands between two enemies behind a tall wall that shields the hostage from its blast; bank the shot over the wall into the box.",
                 {-4.5, -8},
                 {Ground(), Rect("Wall", 0.8, -8, 1.4, -3.2), Rect("Roof", -7, 1.5, 7, 2.5)},
                 {{2.4, -8}, {4.2, -8}},
                 {{1, {-1.8, -8}}},
                 {{TimerBoxPrefab, {3.3, -7.5}}}});
    // Both platforms run from the tower to the right wall, closing off the floors below. The way
    // in is the 0.8 gap between the tower's top at 1.2 and the roof at 2.0. Floors are 3.2 apart
    // with the boxes stacked at x 3.4, so each blast has the same distance to the next box down.
    v.push_back({50,
                 "three enemies on three floors, a box on each; bank up the shaft to the top box and let the blasts fall floor by floor.",
                 {-4.5, -8},
                 {Ground(), Rect("Tower", 0.6, -8, 1.2, 1.2), Platform("Floor1", 1.2, 4.4, -4.8, 0.5), Platform("Floor2", 1.2, 4.4, -1.6, 0.5),
                  Rect("Roof", -7, 2.0, 7, 3.0), Rect("Wall", 4.4, -8, 7, 2.0)},
                 {{2.2, -8}, {2.2, -4.8}, {2.2, -1.6}},
                 {{3, {-2.0, -8}}},
                 {{ExplodeBoxPrefab, {3.4, -7.5}}, {ExplodeBoxPrefab, {3.4, -4.3}}, {ExplodeBoxPrefab, {3.4, -1.1}}}});
    return v;
}

} // namespace content
