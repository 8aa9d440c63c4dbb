#pragma once

// Connects the seams by which the bullets and characters (`LevelSeamsB.level`) and the level HUD
// (`HudSeams`: the hero's gun swaps, the terrain dressing) reach the level manager, the hero and
// the terrain. The app calls it once at start, with the type registration.
void ConnectLevelSeams();
