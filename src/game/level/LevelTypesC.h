#pragma once

// Registers the level HUD and the victory screen with their content fields: UIManager,
// VictoryPanel. Safe to call more than once.
void RegisterLevelTypesC();
