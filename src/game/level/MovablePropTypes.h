#pragma once

// Registers the physics props and their content fields: MoveableBox, RopeSegment, HeadAndHeel,
// VenomScript, SpringScript, BtnScript, Btn_controler. Safe to call more than once.
void RegisterMovablePropTypes();
