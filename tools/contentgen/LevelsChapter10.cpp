/*
 * Builds levels 91 to 100 as positional data, mixing boxes with free polygons for the sloping
 * banks and adding props where a level needs them. Neighbouring pieces meet by repeating the same
 * coordinates, so changing one edge means changing its partner. Figures on a slope carry a y
 * worked out by hand from the slope's end points. A prop's position is its middle, not its base.
 */
#include "LevelFrames.h"
#include "BreakablePropTemplates.h"
#include "PropTemplates.h"

namespace content {

// Chapter ten is the marsh: pits and sloping banks, and every trick of the game at once to end it.
std::vector<LevelDesign> ChapterTenLevels() {
    std::vector<LevelDesign> v;
    // The pit floor shares the corners (0.4, -9) and (2.6, -9) with the two slopes. They have to
    // move together or the pit opens a gap.
    v.push_back({91,
                 "the enemy down in a bog pit with sloping banks; drop the shot into it off the low branch overhead.",
                 {-5, -4},
                 {Rect("Bank", -7, -12, -2, -4), Poly("NearSlope", {{-2, -4}, {0.4, -9}, {0.4, -12}, {-2, -12}}), Rect("PitFloor", 0.4, -12, 2.6, -9),
                  Poly("FarSlope", {{2.6, -12}, {2.6, -9}, {5, -4.6}, {7, -4.6}, {7, -12}}), Rect("Branch", -0.6, -1.6, 5, -1.0)},
                 {{1.5, -9}},
                 {}});
    // The floor gap runs from 1.52 to 2.48, and the box sits in its middle with its top at -3.02,
    // level with the floor and under the enemy's feet. From the start point, a bank off the far
    // bank at x 4.2 passes x 0.6 at y -6.02, well under the awning, and turns at y -4.76, still
    // below the hut floor.
    v.push_back({92,
                 "a wooden box holds the enemy up in the stilt hut over the acid, an awning hides its underside; bank in under it off the far bank.",
                 {-5, -8},
                 {Rect("GroundLeft", -7, -12, 0.3, -8), Rect("Basin", 0.3, -12, 3.8, -8.7), Rect("GroundRight", 3.8, -12, 7, -8),
                  Rect("FarBank", 4.2, -8, 7, -2.0), Rect("HutWall", 0.6, -3.65, 1.2, 0.6), Rect("HutRoof", 0.6, 0.6, 4.2, 1.2),
                  Rect("FloorLeft", 1.2, -3.65, 1.52, -3.02), Rect("FloorRight", 2.48, -3.65, 4.2, -3.02), Rect("Awning", -2.6, -4.6, 0.6, -4.0)},
                 {{2.0, -3.02}},
                 {},
                 {{WoodBoxPrefab, {2.0, -3.5}}, {AcidPoolPrefab, {2.0, -8.35}}}});
    // The hostage's y comes from the left slope, which falls 7.4 over 3.6: at x -1.0 she is 2.4
    // along it, so -2 - 2.4 * 7.4 / 3.6 = -6.933. Recompute it if the slope changes.
    v.push_back({93,
                 "a sunken causeway between two banks; zigzag down off both slopes to the enemy at the bottom.",
                 {-5, -2},
                 {Poly("LeftBank", {{-7, -12}, {-7, -2}, {-3.4, -2}, {0.2, -9.4}, {0.2, -12}}), Rect("Causeway", 0.2, -12, 2.2, -9.4),
                  Poly("RightBank", {{2.2, -12}, {2.2, -9.4}, {5.2, -3}, {7, -3}, {7, -12}}), Rect("Reeds", -2.4, 1.6, 1.2, 2.2), Rect("Lip", -3.7, -2, -3.3, -1.5)},
                 {{1.2, -9.4}},
                 {{1, {-1.0, -6.933}}}});
    // A bullet thrown up off the first floor is still rising when it clears the dyke, so the roof
    // has to turn it down into the second pit. Both enemies stand at the middle of their pits.
    v.push_back({94,
                 "two pits, one bullet: down into the first, off its floor and over the dyke into the second.",
                 {-5, -3.6},
                 {Rect("Bank", -7, -12, -2.6, -3.6), Rect("Pit1", -2.6, -12, 0, -9), Rect("Dyke", 0, -12, 0.8, -5.6), Rect("Pit2", 0.8, -12, 3.4, -9),
                  Rect("FarBank", 3.4, -12, 7, -3.6), Roof(3.6)},
                 {{-1.3, -9}, {2.1, -9}},
                 {}});
    // The pits are 1.8 wide and the banks between them 1.0, so the pattern repeats every 2.8.
    // Enemies and hostages stand at the middle of their pieces, which leaves 1.4 sideways between
    // an enemy and the nearest hostage.
    v.push_back({95,
                 "the reed maze: three enemies in three pits, hostages on the banks between; one shot each, threaded steep.",
                 {-5, -3},
                 {Rect("Bank", -7, -12, -3.4, -3), Rect("Pit1", -3.4, -12, -1.6, -8.6), Rect("Bank2", -1.6, -12, -0.6, -5.4),
                  Rect("Pit2", -0.6, -12, 1.2, -8.6), Rect("Bank3", 1.2, -12, 2.2, -5.4), Rect("Pit3", 2.2, -12, 4.0, -8.6),
                  Rect("FarBank", 4.0, -12, 7, -3.6), Roof(3.2)},
                 {{-2.5, -8.6}, {0.3, -8.6}, {3.1, -8.6}},
                 {{1, {-1.1, -5.4}}, {3, {1.7, -5.4}}}});
    // The enemy's y follows the mudbank, which rises 2.4 over 4.6: 3.2 along it gives -8 + 3.2 *
    // 2.4 / 4.6 = -6.330.
    v.push_back({96,
                 "a breather in the mist: a stump hides the enemy on the sloping mudbank; one bank off the low branch.",
                 {-5, -8},
                 {Ground(), Poly("Mudbank", {{-1, -8}, {3.6, -5.6}, {3.6, -8}}), Rect("FarBank", 3.6, -12, 7, -5.6),
                  Rect("Branch", -3.0, 0.2, 2.4, 0.8), Rect("Stump", -1.8, -8, -1.2, -4.8)},
                 {{2.2, -6.330}},
                 {}});
    // The front of the hide stops at -6.8, leaving an opening 1.2 high above the ground, and its
    // roof runs into the far bank. That low opening faces the keg.
    v.push_back({97,
                 "a keg floats on the raft by the enemies' hide, a hostage on the shore in line with it; bank over her and the blast reaches into the hide.",
                 {-5, -8},
                 {Ground(), Rect("HideRoof", 0.9, -4.8, 3.6, -4.2), Rect("HideFront", 0.9, -6.8, 1.2, -4.8), Rect("Raft", -0.6, -8, 0.8, -7.6),
                  Rect("FarBank", 3.6, -12, 7, 3.6), Roof(3.6)},
                 {{1.9, -8}, {2.9, -8}},
                 {{2, {-3.2, -8}}},
                 {{ExplodeBoxPrefab, {0.2, -7.1}}}});
    v.push_back({98,
                 "the enemy under the boathouse overhang beyond a hostage on the slip; down off the roof between them, then up off the floor.",
                 {-5, -8},
                 {Ground(), Poly("Slipway", {{-2.4, -8}, {0.8, -8}, {0.8, -6.8}}), Rect("Boathouse", 0.8, -4.8, 7, -3.6), RightWall(-3.6), Roof(3.6)},
                 {{3.4, -8}},
                 {{3, {-1.2, -7.57}}}});
    // The left side of the hollow ends at -6.2, so the door is 1.8 high. Its roof meets the far
    // bank, which closes the top and the back.
    v.push_back({99,
                 "one bullet, many banks: the enemy in the hollow is reached only through its low door, and a hostage stands before the door.",
                 {-5, -8},
                 {Ground(), Rect("HollowLeft", -1.6, -6.2, -1.0, -2.2), Rect("HollowRoof", -1.6, -2.2, 3.6, -1.6), Rect("FarBank", 3.6, -12, 7, 3.6),
                  Roof(3.6), Rect("Ledge", -4.4, -2.6, -2.6, -2.0)},
                 {{1.4, -8}},
                 {{1, {-3.4, -2.0}}, {2, {2.6, -1.6}}, {3, {-2.6, -8}}}});
    // The deck is flush with the bank and covers the pit and slope as far as x 1.6, so the way
    // down is the 2.0 wide gap beside the far bank. The loft rail ends at 2.8, leaving 0.8 under
    // the roof. The deck hostage is midway between two enemies, 1.05 from each.
    v.push_back({100,
                 "the finale: the gang's last stand over the marsh, with a pit, a bank, a keg, a timed box and a hostage in the way; every trick of the game once more.",
                 {-5.2, -2},
                 {Rect("Bank", -7, -12, -3.4, -2), Rect("Pit", -3.4, -12, -0.8, -9), Poly("Slope", {{-0.8, -12}, {-0.8, -9}, {1.6, -6.2}, {1.6, -12}}),
                  Rect("Rise", 1.6, -12, 3.6, -6.2), Rect("Deck", -3.4, -2.6, 1.6, -2), Rect("Loft", 1.0, 0.4, 3.6, 1.0), Rect("LoftRail", 1.0, 1.0, 1.3, 2.8), Rect("FarBank", 3.6, -12, 7, 3.6),
                  Roof(3.6)},
                 {{-1.4, -9}, {3.1, -6.2}, {-1.6, -2}, {0.5, -2}, {1.6, 1.0}, {2.5, 1.0}},
                 {{2, {-0.55, -2}}},
                 {{ExplodeBoxPrefab, {2.0, -5.7}}, {TimerBoxPrefab, {3.2, 1.5}}}});
    return v;
}

} // namespace content
