/*
 * Builds levels 1 to 10 as plain data and returns them by value. Fields are filled by position:
 * number, description, player start, solid pieces, enemies, hostages, props, trick. Trailing
 * fields may be left off, but setting a later one means writing {} for those skipped. A figure's y
 * is the top of whatever it stands on, so a moved surface needs its figures moved too.
 */
#include "LevelShapes.h"

namespace content {

// Chapter one teaches the bounce: a straight shot, then ceilings, walls and one line through two.
std::vector<LevelDesign> ChapterOneLevels() {
    std::vector<LevelDesign> v;
    v.push_back({1, "one enemy in plain sight; aim and let go.", {-4, -8}, {Ground()}, {{3.5, -8}}, {}, {}, Trick::Plain});
    // With equal-angle bounces from the start point, the shot climbs 10 and falls 10 over 7.5
    // across, a slope of 2.67. It meets the ceiling at x -0.25 and is at y -0.53 over the pillar's
    // far edge, about 1 above its top.
    v.push_back({2,
                 "a pillar hides the enemy; bounce the shot off the ceiling and down behind it.",
                 {-4, -8},
                 {Ground(), Rect("Pillar", -0.7, -8, 0.7, -1.5), Rect("Ceiling", -7, 2, 7, 3.5)},
                 {{3.5, -8}},
                 {}});
    v.push_back({3,
                 "two enemies down the hill stand in one line; one bullet takes both.",
                 {-4.6, -4},
                 {Rect("Cliff", -7, -12, -2.8, -4), Rect("Valley", -2.8, -12, 7, -10), Rect("Step", -0.2, -10, 2.2, -7.6)},
                 {{1.0, -7.6}, {4.6, -10}},
                 {},
                 {},
                 Trick::OneLine});
    v.push_back({4,
                 "a hostage stands in the way; go over it by the ceiling.",
                 {-4.5, -8},
                 {Ground(), Rect("Ceiling", -7, 0, 7, 1)},
                 {{3.5, -8}},
                 {{1, {1.3, -8}}}});
    v.push_back({5,
                 "the enemy hides behind a tall block; bank the shot off the wall at its back.",
                 {-4.6, -1},
                 {Rect("Cliff", -7, -12, -2.6, -1), Rect("Ground", -2.6, -12, 7, -8), Rect("Cover", 0.5, -8, 1.3, -3.6),
                  Rect("Wall", 3.2, -8, 7, 0)},
                 {{2.2, -8}},
                 {}});
    v.push_back({6,
                 "enemies on both sides, the right one behind a crate; one bullet through the left one comes back off the wall, over the crate.",
                 {-0.5, -8},
                 {Ground(), Rect("WallLeft", -7, -8, -5.4, 1), Rect("WallRight", 5.4, -8, 7, 1), Rect("Crate", 1.4, -8, 2.2, -5.2),
                  Rect("Roof", -7, 1, 7, 2)},
                 {{-3.4, -8}, {3.6, -8}},
                 {}});
    v.push_back({7,
                 "an enemy between two hostages on a shelf; drop the shot on it from the ceiling.",
                 {-4.5, -8},
                 {Ground(), Rect("Shelf", -1.1, -4.6, 6.2, -4), Rect("Ceiling", -7, 0.5, 7, 2)},
                 {{1.4, -4}},
                 {{2, {-0.3, -4}}, {3, {3.1, -4}}}});
    // Each stair drops 1.5 over 2.5 across, and the enemies keep that step, so they share one
    // slope of -0.6. Move one alone and the line breaks.
    v.push_back({8,
                 "three enemies down a staircase; find the one line through all of them.",
                 {-5, 0},
                 {Rect("Top", -7, -12, -3.5, 0), Rect("Stair1", -3.5, -12, -1, -1.5), Rect("Stair2", -1, -12, 1.5, -3),
                  Rect("Stair3", 1.5, -12, 4, -4.5), Rect("Bottom", 4, -12, 7, -6)},
                 {{-2.2, -1.5}, {0.3, -3}, {2.8, -4.5}},
                 {},
                 {},
                 Trick::OneLine});
    v.push_back({9,
                 "the enemy stands on the roof over your head; shoot out from under it and off the far wall.",
                 {-4.5, -8},
                 {Ground(), Rect("Roof", -7, -5.1, -1, -4.5), Rect("Wall", 5, -8, 7, 4)},
                 {{-4.2, -4.5}},
                 {}});
    // The ceiling starts at x 0, leaving the left side open. The hostage is midway to the right
    // enemy, so a single bounce peaks right above her, at x 1.5.
    v.push_back({10,
                 "one enemy behind you, one behind a hostage under the ceiling: two shots, two ways.",
                 {-1.5, -8},
                 {Ground(), Rect("Ceiling", 0, 0, 7, 1)},
                 {{-5, -8}, {4.5, -8}},
                 {{1, {1.5, -8}}}});
    return v;
}

} // namespace content
