#pragma once

// Connects the seams by which the bullets and the characters reach the level manager and the
// hero (`LevelSeamsB.level`): the gun class in hand, the fire permission, the pool "Bullet", the
// hero's looks and the end sequence. The app calls it once at start, with the type registration.
void ConnectLevelSeamsB();
