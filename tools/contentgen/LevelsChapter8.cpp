/*
 * Returns levels 71 to 80 as data: number, hint, player, terrain, enemies, then hostages and props
 * where a level has them. Decks and roofs are plain slabs, and a figure's y repeats the top of the
 * slab under it, so the two change together. In the three levels with a box that blows up, its y
 * is 0.5 above the deck it stands on.
 */
#include "LevelFrames.h"
#include "PropTemplates.h"

namespace content {

// Chapter eight is the railyard: cars, platforms and gantries at every height, and fuel that burns.
std::vector<LevelDesign> ChapterEightLevels() {
    std::vector<LevelDesign> v;
    // The enemy is 1.4 behind the boxcar. The gantry's underside leaves 5.4 above the car's roof,
    // and the steeper the bullet comes off it, the closer behind the car it lands.
    v.push_back({71,
                 "the enemy crouches behind a boxcar; come down on it off the underside of the signal gantry.",
                 {-5, -8},
                 {Ground(), Rect("Boxcar", -1, -8, 1.6, -2.4), Rect("Gantry", -3, 3, 7, 3.6)},
                 {{3, -8}},
                 {}});
    // The high platform stops at 2 and the end wall starts at 3.6, so the bullet gets from one
    // level to the other through that 1.6 gap. The low platform runs right up to the wall.
    // Measured from their decks, the parapet is 1.6 high and the lip 2.4.
    v.push_back({72,
                 "one behind the high platform's parapet, one behind the low platform's lip: a single bullet off the yard's end wall passes through both.",
                 {-5, -8},
                 {Ground(), Rect("HighPlatform", -1, -1.4, 2, -0.8), Rect("Parapet", -1, -0.8, -0.7, 0.8), Rect("LowPlatform", 1.5, -5, 3.6, -4.4),
                  Rect("Lip", 1.5, -4.4, 1.8, -2.0), Rect("EndWall", 3.6, -12, 7, 2.2),
                  Roof(2.2)},
                 {{0.5, -0.8}, {2.4, -4.4}},
                 {{1, {-3.2, -8}}}});
    // The can at 1.9 is midway between the enemies at 0.8 and 3.0, so the blast has 1.1 to cover
    // on either side. The hostage is at the same x but 6.5 lower, with the gantry in between.
    v.push_back({73,
                 "a fuel can on the gantry past the signal box; drop the shot on it off the roof, and the blast clears the gantry, not the hostage below.",
                 {-5, -8},
                 {Ground(), Rect("SignalBox", -1.8, -8, -0.8, 1.2), Rect("Gantry", 0.2, -2.6, 3.6, -2), Rect("EndWall", 3.6, -12, 7, 2.4),
                  Roof(2.4)},
                 {{0.8, -2}, {3.0, -2}},
                 {{1, {1.9, -8}}, {3, {-3.0, -8}}},
                 {{ExplodeBoxPrefab, {1.9, -1.5}}}});
    // The door post ends at -7.3 and the car floor is at -7.6, so the door is a slot 0.3 high.
    // Lower the post or raise the floor by that much and the hold is shut on this side.
    v.push_back({74,
                 "the enemy at the far end of a car's low hold, a hostage on its roof: a flat bank off the floor, in at the door.",
                 {-5, -8},
                 {Ground(), Rect("CarRoof", -1.5, -4.7, 7, -4.1), Rect("CarFloor", -1.5, -8, 7, -7.6), Rect("DoorPost", -1.5, -7.3, -1.1, -4.7), RightWall(-4.1), Roof(3.6)},
                 {{4.4, -7.6}},
                 {{2, {1.4, -4.1}}}});
    // The hostage shares the Middle deck with an enemy, 1.6 further in, so a bullet that goes flat
    // through him to the right reaches the hostage next.
    v.push_back({75,
                 "the switching yard: four enemies on three levels and a hostage among them; two bullets, each through two.",
                 {-5, -8},
                 {Ground(), Rect("Upper", -2.4, 0.2, 1.2, 0.8), Rect("Middle", 0.4, -3.6, 3.6, -3), Rect("EndWall", 3.6, -12, 7, 3.6),
                  Roof(3.6), Rect("Buffer", -2.6, -8, -1.8, -6.4)},
                 {{-1.6, 0.8}, {0.6, 0.8}, {1.4, -3}, {2.4, -8}},
                 {{3, {3.0, -3}}}});
    // The first box is at -1.8, outside the canopy that starts at -0.8; the other two are under
    // it. The steps along the chain are 2.0 and 1.5, then 1.1 to the enemy at 2.8, and spreading
    // them out can break the chain.
    v.push_back({76,
                 "a row of timed boxes along the platform, all but the first under the canopy; set it off from above and let the chain walk to the enemies.",
                 {-5, -8},
                 {Ground(), Rect("Platform", -2.4, -4.6, 3.6, -4), Rect("EndWall", 3.6, -12, 7, 3), Roof(3), Rect("Kerb", -3.2, -8, -2.4, -2.6),
                  Rect("Canopy", -0.8, -1.4, 3.6, -0.8)},
                 {{2.8, -4}, {2.4, -8}},
                 {},
                 {{TimerBoxPrefab, {-1.8, -3.5}}, {TimerBoxPrefab, {0.2, -3.5}}, {TimerBoxPrefab, {1.7, -3.5}}}});
    // The canopy's outline follows the underside first, up from 1.6 to 3.4 and down again, then
    // comes back along the top 0.8 higher. The two faces meet at x 0.6, over the booth's right
    // edge, and the side of that ridge a shot strikes decides which way it is turned.
    v.push_back({77,
                 "under the station canopy: its two sloping faces send the shot down on the enemies behind the ticket booth.",
                 {-5, -8},
                 {Ground(), Poly("Canopy", {{-4, 1.6}, {0.6, 3.4}, {5.5, 1.6}, {5.5, 2.4}, {0.6, 4.2}, {-4, 2.4}}), Rect("Booth", -0.6, -8, 0.6, -3.4),
                  RightWall(0)},
                 {{2.2, -8}, {3.6, -8}},
                 {{1, {-2.2, -8}}, {3, {1.2, -8}}}});
    // The gap is 1.4 wide and 2.6 deep, with the enemy at its centre. Either hostage stands 0.6
    // from its edge, so a flat shot toward the gap crosses one of them.
    v.push_back({78,
                 "hostages on the car roofs either side of the enemy's gap; only a bullet steep off the gantry falls into it.",
                 {-5, -8},
                 {Ground(), Rect("CarA", -2.8, -8, 0.4, -5.4), Rect("CarB", 1.8, -8, 6.6, -5.4), Rect("Gantry", -3, 2.6, 7, 3.2)},
                 {{1.1, -8}},
                 {{1, {-0.2, -5.4}}, {2, {2.4, -5.4}}}});
    // There is 2.6 between deck and tank, but the railing takes 1.8 of it and leaves 0.8 open on
    // the left. Deck and tank both run to the end wall, so the bullet enters by that slot and
    // turns back off the wall.
    v.push_back({79,
                 "the enemies wait on the water tower's deck, its tank overhead; bank in between deck and tank off the end wall.",
                 {-5, -8},
                 {Ground(), Rect("Deck", -0.8, -3.4, 3.6, -2.8), Rect("Tank", -0.8, -0.2, 3.6, 2.6), Rect("Leg", 1.2, -8, 1.6, -3.4), Rect("Railing", -0.8, -2.8, -0.5, -1.0),
                  Rect("EndWall", 3.6, -12, 7, 3.6), Roof(3.6)},
                 {{1.4, -2.8}, {2.8, -2.8}},
                 {{3, {-2.4, -8}}}});
    // The box is midway between the cab's enemies at 2.0 and 3.1, 0.55 from either. From the front
    // it is reached through the 1.2 between the cab front's top at -2.6 and the roof's underside
    // at -1.4. The fifth enemy is on top of that roof.
    v.push_back({80,
                 "the last train out: five enemies along the cars and a hostage by the tender; a fuel blast for the cab, banks for the rest.",
                 {-5.2, -8},
                 {Ground(), Rect("Tender", -2.6, -8, 0.2, -5.6), Rect("Cab", 1.4, -8, 3.6, -4.4), Rect("CabFront", 1.4, -4.4, 1.7, -2.6), Rect("CabRoof", 1.0, -1.4, 4.0, -0.8),
                  Rect("EndWall", 4.0, -12, 7, 3.6), Roof(3.6)},
                 {{-1.8, -5.6}, {-0.6, -5.6}, {2.0, -4.4}, {3.1, -4.4}, {2.6, -0.8}},
                 {{2, {-3.4, -8}}},
                 {{ExplodeBoxPrefab, {2.55, -3.9}}}});
    return v;
}

} // namespace content
