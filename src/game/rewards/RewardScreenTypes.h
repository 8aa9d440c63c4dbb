#pragma once

// Registers the reward screens' component types and their scene fields (once per run).
void RegisterRewardScreenTypes();
