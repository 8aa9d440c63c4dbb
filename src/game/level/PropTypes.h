#pragma once

// Registers the explosive props and their content fields: ExplodeRange, ExplodeBox, Grenade,
// ExplosionWoker. Safe to call more than once.
void RegisterPropTypes();
