#pragma once

// Registers the level HUD and its result and exit screens with their content fields: UIManager,
// VictoryPanel, FailPanel, HostageDiePanel, RetryPanel, ReturnPanel. Safe to call more than once.
void RegisterHudTypes();
