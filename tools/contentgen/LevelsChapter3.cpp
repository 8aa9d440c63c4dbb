/*
 * Builds levels 21 to 30 as positional data, leaning on shape helpers for pits, platforms, slopes
 * and overhangs. The helpers take edges and depths while enemies take finished coordinates, so a
 * pit or platform and the enemy in or on it must be changed together. No level here uses props.
 * Worked shots below leave from the player's listed point and bounce at equal angles.
 */
#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {

// Chapter three is the bank shot grown up: slopes, overhangs, pits and corridors, each hiding the
// enemy from every straight line so the shot has to be bent round the shape.
std::vector<LevelDesign> ChapterThreeLevels() {
    std::vector<LevelDesign> v;
    v.push_back({21,
                 "a crate hides the enemy and the sky is roofed; send the shot up to the roof and down behind the crate.",
                 {-4.5, -8},
                 {Ground(), Rect("Crate", 1.2, -8, 2.0, -4.6), Rect("Roof", -7, 0.5, 7, 1.5), Rect("Wall", 5.0, -8, 7, 0.5)},
                 {{3.2, -8}},
                 {}});
    v.push_back({22,
                 "the enemy shelters under a lip of the wall; only a shot off the wall at its back comes in under it.",
                 {-4.5, -8},
                 {Ground(), Overhang("Wall", 4.2, 7, -1.5, -2.6), Rect("Cover", -0.4, -8, 0.4, -5.2), Rect("Roof", -7, 2.0, 4.2, 3.0)},
                 {{2.6, -8}},
                 {}});
    v.push_back({23,
                 "the enemy stands on a high ledge out of every straight line; drop the shot on him off the roof, or throw a low one up off the ramp.",
                 {-4.5, -8},
                 {Ground(), Slope("Ramp", 1.0, 4.0, -8, -8, -5.0), Rect("Wall", 4.0, -8, 7, -3.0),
                  Platform("Ledge", -2.2, 1.2, -1.5), Rect("Roof", -7, 3.5, 7, 4.5)},
                 {{-0.5, -1.5}},
                 {}});
    // The pit spans 3.2 to 5.6 and is 1.5 deep, so its floor centre is (4.4, -9.5), where the
    // enemy stands. The bend rises to -6.4 under a tunnel roof at -5.0, which leaves a slot 1.4
    // high.
    v.push_back({24,
                 "a long low tunnel; the enemy waits round its bend, reached by zig-zagging off its roof and floor.",
                 {-4.5, -8},
                 {GroundWithPit(3.2, 5.6, 1.5), Rect("TunnelRoof", -2.0, -5.0, 7, -4.2), Rect("Bend", 2.4, -8, 3.2, -6.4)},
                 {{4.4, -9.5}},
                 {}});
    v.push_back({25,
                 "one enemy on a high shelf, one down in a pit: one bullet off the roof takes the shelf and drops into the pit.",
                 {-4.5, -8},
                 {GroundWithPit(1.6, 4.6, 2.2), Platform("Shelf", -1.8, 0.8, -3.0), Rect("Roof", -7, 2.5, 7, 3.5),
                  Rect("Rim", -0.2, -8, 0.6, -6.5), Rect("Wall", 5.2, -8, 7, 1)},
                 {{-0.5, -3.0}, {3.1, -10.2}},
                 {}});
    // A bank to the enemy's feet climbs 8.5 and falls 11.5 over 6.8 across, a slope of 2.94,
    // turning at x -1.61. It clears the lip by about 0.3 and the pit's edge by about 0.24, so
    // small changes to the roof, lip or pit can close this line.
    v.push_back({26,
                 "the enemy is down a deep pit; bank off the roof at the angle that drops straight down the shaft.",
                 {-4.5, -8},
                 {GroundWithPit(1.2, 3.4, 3.0), Rect("Roof", -7, 0.5, 7, 1.5), Rect("Lip", -0.3, -8, 0.5, -6.0)},
                 {{2.3, -11}},
                 {}});
    // The enemy stands directly below the plank's centre at x 3.0, so the shot has to come down
    // nearly sheer. Tilting a surface turns a bounce by twice the angle, so a small change to the
    // -20 swings the shot far off him.
    v.push_back({27,
                 "a tilted plank hangs in the air; it throws the shot down behind the tall wall.",
                 {-4.5, -8},
                 {Ground(), Rect("Wall", 0.2, -8, 1.2, -2.0), Tilted("Plank", 3.0, 1.5, 2.4, 0.4, -20), Rect("FarWall", 5.0, -8, 7, 2.0)},
                 {{3.0, -8}},
                 {}});
    v.push_back({28,
                 "two banks in a row: up to the roof, across to the far wall, and back down under the awning.",
                 {-4.5, -8},
                 {Ground(), Rect("Roof", -7, 2.0, 7, 3.0), Rect("Wall", 5.0, -8, 7, 2.0), Platform("Awning", 1.0, 5.0, -3.6, 0.5),
                  Rect("Cover", -1.0, -8, -0.2, -4.8)},
                 {{2.8, -8}},
                 {}});
    // The shaft lies between the tunnel top's end at 3.0 and the wall at 5.4, with the enemy at
    // its middle, 4.2.
    v.push_back({29,
                 "a hostage stands in the tunnel's mouth; go round it by the roof above the tunnel and down the far shaft.",
                 {-4.5, -8},
                 {Ground(), Rect("TunnelTop", -1.6, -5.0, 3.0, -4.4), Rect("Roof", -7, 1.5, 7, 2.5), Rect("Wall", 5.4, -8, 7, 1.5)},
                 {{4.2, -8}},
                 {{1, {-0.6, -8}}}});
    // The shelf ends at x 0.2, right above the pit's enemy, so it covers the left half of the pit
    // and leaves the right half open.
    v.push_back({30,
                 "three enemies: one under the lip, one on the shelf, one in the pit; every bank of the chapter in one room.",
                 {-4.5, -8},
                 {GroundWithPit(-1.0, 1.4, 2.0), Overhang("Wall", 4.6, 7, -3.0, -2.2), Platform("Shelf", -2.8, 0.2, -1.2),
                  Rect("Roof", -7, 3.0, 7, 4.0), Rect("Cover", -2.4, -8, -1.8, -5.8)},
                 {{0.2, -10}, {3.4, -8}, {-1.4, -1.2}},
                 {}});
    return v;
}

} // namespace content
