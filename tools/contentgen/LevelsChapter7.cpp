/*
 * Returns levels 61 to 70 as data, in the order number, hint, player, terrain, enemies, hostages
 * and, for three of them, a prop. Ground, Roof, LeftWall and RightWall frame the rooms, and their
 * heights recur in the pieces beside them, so that walls and ceiling meet; change such a number
 * throughout the entry. A figure's y is the height of the surface under it, which on a ramp has to
 * be worked out from the slope.
 */
#include "LevelFrames.h"
#include "MovablePropTemplates.h"
#include "PropTemplates.h"

namespace content {

// Chapter seven goes down the mine: shafts, low tunnels and ramps, where every shot is a bank.
std::vector<LevelDesign> ChapterSevenLevels() {
    std::vector<LevelDesign> v;
    // The shaft is 1.3 wide and 4 deep, with the enemy at its middle. The far wall goes on to y 1,
    // 5 above the rim, and that extra height gives the first bounce that starts the zigzag.
    v.push_back({61,
                 "the enemy waits at the bottom of a shaft; zigzag the shot down between its walls.",
                 {-4.5, -4},
                 {Rect("Rim", -7, -12, 2.1, -4), Rect("ShaftFloor", 2.1, -12, 3.4, -8), Rect("FarWall", 3.4, -12, 7, 1)},
                 {{2.75, -8}},
                 {}});
    // The tunnel is 3.05 high, from the ground at -8 to the roof's underside at -4.95. A second
    // hostage at 2.0 stands between the mouth and the enemy at 4.4, so the shot has two heads to
    // clear before it comes down.
    v.push_back({62,
                 "a hostage stands at the mouth of a low tunnel; thread the shot over its head and let the tunnel roof drop it.",
                 {-5, -8},
                 {Ground(), Rect("TunnelRoof", -1, -4.95, 7, -3.6)},
                 {{4.4, -8}},
                 {{2, {-0.2, -8}}, {1, {2.0, -8}}}});
    // The curtain is the left strip of the Overhang outline: it reaches down to -6.4, 1.6 above
    // the floor, while the ceiling behind it is at -4.9. The ramp falls 1.2 over 3 and ends at
    // -0.4, just short of the curtain.
    v.push_back({63,
                 "from the gallery the enemies behind the rock curtain are out of sight; skim the ramp or the floor to turn the shot in under it.",
                 {-5, -2},
                 {Rect("Gallery", -7, -12, -3.4, -2), Ground(), Poly("Ramp", {{-3.4, -8}, {-0.4, -8}, {-3.4, -6.8}}),
                  Poly("Overhang", {{0, -6.4}, {0.5, -6.4}, {0.5, -4.9}, {7, -4.9}, {7, -3.6}, {0, -3.6}}), RightWall(-3.6)},
                 {{2.8, -8}, {4.8, -8}},
                 {}});
    // The pillar between the shafts stands 0.6 higher than the rims, -2.4 against -3, so a flat
    // shot that clears the near rim by less than that stops at the pillar.
    v.push_back({64,
                 "two shafts side by side; the near one takes a bank off its wall, the far one only a drop from the roof.",
                 {-5, -3},
                 {Rect("Rim", -7, -12, -1.6, -3), Rect("ShaftFloor", -1.6, -12, 5, -8.5), Rect("Pillar", 0.6, -12, 1.8, -2.4),
                  Rect("FarWall", 3.6, -12, 7, -3), Roof(2.0), LeftWall(2.0)},
                 {{-0.5, -8.5}, {2.7, -8.5}},
                 {}});
    // The opening under the curtain is 2.8 high. Both shelves start 1.0 right of the curtain's
    // inner face, and that gap is the way up from the floor to the higher galleries.
    v.push_back({65,
                 "three galleries stacked behind a hanging curtain of rock; one bullet bounced up the back wall takes all three.",
                 {-5, -8},
                 {Ground(), Rect("Curtain", -1.4, -5.2, -0.6, 3.4), Roof(3.4), Rect("LowShelf", 0.4, -4.7, 3.6, -4.2),
                  Rect("HighShelf", 0.4, -1.2, 3.6, -0.7), Rect("BackWall", 3.6, -12, 7, 3.4), LeftWall(3.4)},
                 {{2.4, -8}, {1.6, -4.2}, {2.4, -0.7}},
                 {}});
    // The plank comes with the venom prefab, 3 below its hook: centre at -4.65, underside at -4.8,
    // the tops of the pit walls. It is 2.4 wide, from 1.4 to 3.8, and overlaps either wall by just
    // 0.1, so moving the hook, which sits at the beam's lower end, unseats it.
    v.push_back({66,
                 "a breather: the enemy is shut in a pit under a plank; bank off the roof over the rock curtain to shoot the venom loose, and let it eat through.",
                 {-5, -8},
                 {Ground(), Rect("Curtain", -2, -8, -1.2, -1), Rect("PitLeft", 1.2, -8, 1.5, -4.8), Rect("PitRight", 3.7, -8, 4.0, -4.8),
                  Rect("Beam", 2.45, -1.65, 2.75, 4), Roof(4)},
                 {{2.6, -8}},
                 {},
                 {{VenomPrefab, {2.6, -1.65}}}});
    // The gap is 2.6 wide, between the ledge at -3.6 and the start of the tunnel roof at -1.0. The
    // enemy is 3.6 in under that roof, with a hostage at the same x on the Upper slab.
    v.push_back({67,
                 "hostages stand over the tunnel where the enemy hides; drop into the gap and come in off the tunnel floor.",
                 {-4.8, -3},
                 {Rect("Ledge", -7, -12, -3.6, -3), Rect("Tunnel", -3.6, -12, 7, -9.6), Rect("TunnelRoof", -1.0, -6.3, 7, -5.6),
                  Rect("Upper", 1.4, -2.4, 7, -1.8), RightWall(2)},
                 {{2.6, -9.6}},
                 {{1, {2.6, -1.8}}, {3, {1.0, -5.6}}}});
    // The box is midway between the enemies' x positions, with 0.6 of shelf between it and them.
    // The shield ends at -1.0 and the roof is at 0.5, so the shot to the back wall goes through a
    // gap 1.5 high.
    v.push_back({68,
                 "a timed box on the ledge over the enemies: set it ticking off the back wall, and keep your head down.",
                 {-5, -8},
                 {Ground(), Rect("Shelf", -0.2, -4.4, 3.4, -3.8), Rect("Shield", -2.2, -8, -1.6, -1.0), Rect("BackWall", 3.4, -12, 7, 0.5),
                  Roof(0.5)},
                 {{0.8, -8}, {2.8, -8}},
                 {},
                 {{TimerBoxPrefab, {1.8, -3.3}}}});
    // Hostage and enemy are 1.4 apart, and that distance sets how steep the bounce must be: bring
    // them closer and the bullet has to fall more sharply behind her.
    v.push_back({69,
                 "a hostage at the mouth of the low tunnel and the enemy just past her; only a bullet bounced steep off the roof comes down between them.",
                 {-5, -8},
                 {Ground(), Rect("TunnelRoof", -2.2, -4.95, 7, -3.4), LeftWall(-3.4)},
                 {{1.4, -8}},
                 {{2, {0.0, -8}}}});
    // The enemies on the ramp take their y from its slope, a rise of 3 over 2.6. At x 1.6 that is
    // -8 + 0.8 * 3 / 2.6 = -7.077, and at 2.9 it is -8 + 2.1 * 3 / 2.6 = -5.577. Work both out
    // again if a corner of the ramp moves, or the figures float or sink.
    v.push_back({70,
                 "the chapter's last drift: a box at the foot of the ramp, enemies at its top and in the shaft behind; one blast, one bank.",
                 {-5, -8},
                 {Rect("Floor", -7, -12, 3.4, -8), Poly("Ramp", {{0.8, -8}, {3.4, -8}, {3.4, -5}}), Rect("ShaftWall", 3.4, -12, 4.2, -5),
                  Rect("Shaft", 4.2, -12, 7, -9.6), RightWall(-1), Roof(3.6), Rect("Lintel", -3.2, -0.6, 2.2, 0.2)},
                 {{1.6, -7.077}, {2.9, -5.577}, {5.2, -9.6}},
                 {{1, {-3, -8}}},
                 {{ExplodeBoxPrefab, {0.2, -7.5}}}});
    return v;
}

} // namespace content
