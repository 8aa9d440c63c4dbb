#pragma once

// Registers the breakable props and their content fields: BrokenableBox, BorkenBox, Treasure,
// PlayerBodyForAcid, WaterDropper, WaterDrop. Safe to call more than once.
void RegisterBreakablePropTypes();
