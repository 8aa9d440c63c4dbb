#pragma once

class SaveDataCom;

// What the stored record gets when the first game's tutorial shows its button: the first game is
// marked played, the limited-time offers' first period starts (three days from now), and every
// hero and gun of the tables starts at level 1 in its first skin.
void StartFirstGameRecord(SaveDataCom& record);
