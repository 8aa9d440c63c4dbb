#pragma once

// Registers the first game's spotlight: Guide, EventPermeate and GuideMask.
void RegisterTutorialTypes();
