#pragma once

// Registers the developers' test-scene components. The game itself never registers them, so no
// scene of a normal run can hold one; tests do.
void RegisterDevToolTypes();
