/*
 * Returns levels 81 to 90 as data, each entry a hint followed by the coordinates that have to bear
 * it out. Nine of the ten rooms end on the right in a wall at x 3.6, so a balcony or roof that
 * reaches 3.6 is closed on that side, while one that stops short leaves a gap to drop through. The
 * hints are plain text, so a change to the terrain calls for reading the hint again.
 */
#include "LevelFrames.h"
#include "MovablePropTemplates.h"
#include "PropTemplates.h"

namespace content {

// Chapter nine is the ghost town: balconies, eaves and roofs, and townsfolk standing in the street.
std::vector<LevelDesign> ChapterNineLevels() {
    std::vector<LevelDesign> v;
    // The railing's top at -0.8 and the eaves at -0.2 leave a slot 0.6 high at the front. Balcony
    // and eaves stop at 2.2, 1.4 short of the far wall, so the back is open over the full 2.8.
    v.push_back({81,
                 "the enemy on the saloon balcony stays under its eaves behind the railing; bank the shot in under the eaves.",
                 {-5, -8},
                 {Ground(), Rect("Balcony", -1.2, -3.6, 2.2, -3), Rect("Eaves", -1.6, -0.2, 2.2, 0.4), Rect("Railing", -1.2, -3, -0.9, -0.8),
                  Rect("FarWall", 3.6, -12, 7, 3.6), Roof(3.6)},
                 {{0.6, -3}},
                 {}});
    // The sign's underside at 0.6 spans -1.6 to 2.2, over the crowd. The last hostage is at 2.0
    // and the enemy at 3, so the bounce has just 1.0 in which to come down between them.
    v.push_back({82,
                 "townsfolk crowd the boardwalk before the enemy; lob the shot over their hats off the saloon's sign.",
                 {-5, -8},
                 {Ground(), Rect("Sign", -1.6, 0.6, 2.2, 1.4), Rect("FarWall", 3.6, -12, 7, 3.6)},
                 {{3, -8}},
                 {{1, {-1.8, -8}}, {2, {0.2, -8}}, {3, {2.0, -8}}}});
    // The front runs unbroken up to the tower's roof, which leaves the belfry open on the right,
    // 3.5 high from -1.1 to 2.4. The shot passes through the 1.4 above the tower roof, then down
    // the 1.5 between that roof's end at 2.9 and the cliff at 4.4.
    v.push_back({83,
                 "the enemy is up in the belfry behind its solid front; over the tower, off the cliff behind it and in at the open arch.",
                 {-5, -8},
                 {Ground(), Rect("TowerFront", -1.4, -8, -0.8, 2.4), Rect("TowerBase", -0.8, -8, 2.6, -1.1), Rect("TowerRoof", -1.8, 2.4, 2.9, 3.0),
                  Rect("Cliff", 4.4, -12, 7, 4.4), Roof(4.4)},
                 {{1.4, -1.1}},
                 {{2, {-2.8, -8}}}});
    // The window is the 1.4 between HouseA's top at -5.8 and HouseAWall's lower edge at -4.4. The
    // gap behind it is 1.3 wide with a hostage at the bottom, so a shot that falls there instead
    // of climbing puts him at risk.
    v.push_back({84,
                 "two houses: in at the first one's window, up the gap between them and off the far wall in under the second one's roof.",
                 {-5, -8},
                 {Ground(), Rect("HouseA", -2.4, -8, -0.6, -5.8), Rect("HouseAWall", -2.4, -4.4, -0.6, 0.4), Rect("HouseB", 0.7, -8, 3.6, -2.6),
                  Rect("HouseBRoof", 0.7, 0.2, 3.6, 0.8), Rect("FarWall", 3.6, -12, 7, 3.6), Roof(3.6)},
                 {{2.0, -2.6}, {3.0, -2.6}},
                 {{3, {0.2, -8}}}});
    // The townsman at 1.6 is midway between the street enemies at 0.4 and 2.8, so a flat bullet
    // through that pair would meet him too. The balcony pairs have no one between them.
    v.push_back({85,
                 "showdown on main street: enemies on both balconies and in the street, a townsman between the street pair; each bullet through two.",
                 {-5, -8},
                 {Ground(), Rect("LowBalcony", -2.6, -3.4, 0.6, -2.8), Rect("HighBalcony", 0.8, 0.2, 3.6, 0.8), Rect("Store", 3.6, -12, 7, 3.6),
                  Roof(3.6), Rect("Trough", -3.4, -8, -2.2, -7)},
                 {{-1.8, -2.8}, {-0.2, -2.8}, {1.6, 0.8}, {2.9, 0.8}, {0.4, -8}, {2.8, -8}},
                 {{1, {1.6, -8}}}});
    // The saw's hook is at the porch roof's underside, straight above the enemy at 2.4. The saw is
    // 1.2 across, so it comes down between 1.8 and 3.0 and fits the 1.6 wide gutter; the townsman
    // at 0.9 is clear of it.
    v.push_back({86,
                 "a breather: the enemy crouches in the gutter behind a townsman, a saw on a rope over him; cut the rope.",
                 {-5, -8},
                 {Rect("Street", -7, -12, 1.6, -8), Rect("Gutter", 1.6, -12, 3.2, -8.6), Rect("Boardwalk", 3.2, -12, 3.6, -8),
                  Rect("PorchRoof", 0.6, -1.0, 3.6, -0.4), Rect("FarWall", 3.6, -12, 7, 3.6)},
                 {{2.4, -8.6}},
                 {{3, {0.9, -8}}},
                 {{SawRopePrefab, {2.4, -1.0}}}});
    // The tank covers the first 2.0 above the jail roof. That roof runs on to the far wall, so a
    // shot that clears the tank can come back off the wall at the enemies behind it.
    v.push_back({87,
                 "the enemies hide behind the water tank on the jail roof, hostages at the barred window below: only the high bank gets in.",
                 {-5, -8},
                 {Ground(), Rect("Jail", -0.8, -8, 3.6, -3.6), Rect("Tank", -0.4, -3.6, 0.6, -1.6), Rect("FarWall", 3.6, -12, 7, 3.6), Roof(3.6),
                  Rect("Shade", -3.4, 1.2, -1.0, 1.8)},
                 {{1.6, -3.6}, {2.8, -3.6}},
                 {{1, {-2.2, -8}}}});
    // The keg is midway between the enemies at 0.4 and 2.8, and the loft front, 2.4 high, covers
    // it from the street. The hostage has the keg's x but is 5.7 lower, with the loft floor in
    // between.
    v.push_back({88,
                 "the powder store: a keg among the enemies on the loft, the jailed hostage out of its reach; the keg only from the rafters.",
                 {-5, -8},
                 {Ground(), Rect("Loft", -0.6, -3.4, 3.6, -2.8), Rect("LoftFront", -0.6, -2.8, -0.3, -0.4), Rect("Rafters", -2.6, 2.4, 3.6, 3),
                  Rect("FarWall", 3.6, -12, 7, 3.6)},
                 {{0.4, -2.8}, {2.8, -2.8}},
                 {{2, {1.6, -8}}},
                 {{ExplodeBoxPrefab, {1.6, -2.3}}}});
    // The stacks form a stair: each starts 1.4 further right and ends 1.4 higher than the one
    // below. The mourner has the middle step, so the figures' heights of -6.6, -5.2 and -3.8
    // follow the three tops and change with them.
    v.push_back({89,
                 "the undertaker's yard: enemies on the stacked coffins, a mourner between; a bullet threaded down the stack's steps.",
                 {-5, -1.6},
                 {Rect("Porch", -7, -12, -3.6, -1.6), Ground(), Rect("Stack1", -1, -8, 3.6, -6.6), Rect("Stack2", 0.4, -6.6, 3.6, -5.2),
                  Rect("Stack3", 1.8, -5.2, 3.6, -3.8), Rect("FarWall", 3.6, -12, 7, 3.6), Roof(3.6)},
                 {{-0.3, -6.6}, {2.6, -3.8}},
                 {{3, {1.1, -5.2}}}});
    // The keg at 2.15 is midway between the high balcony's enemies at 1.2 and 3.1. The other four
    // stand in pairs on the lower balcony and the porch and take their y from those tops, -2 and
    // -6.8.
    v.push_back({90,
                 "high noon: six enemies at the balconies, the porch and the street, townsfolk in the crossfire, and a keg on the high balcony.",
                 {-5, -8},
                 {Ground(), Rect("Balcony", -3.4, -2.6, 0.2, -2), Rect("HighBalcony", 0.6, 0.4, 3.6, 1.0), Rect("Bank", 3.6, -12, 7, 3.6),
                  Roof(3.6), Rect("Hitch", -3.2, -8, -2.8, -6.6), Rect("Porch", 1.2, -8, 3.6, -6.8)},
                 {{-2.8, -2}, {-0.4, -2}, {1.2, 1.0}, {3.1, 1.0}, {2.0, -6.8}, {3.1, -6.8}},
                 {{1, {-2.0, -8}}, {3, {0.4, -8}}},
                 {{ExplodeBoxPrefab, {2.15, 1.5}}}});
    return v;
}

} // namespace content
