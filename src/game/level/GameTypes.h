#pragma once

/// Registers every component type of the game and connects the level parts to each other. The app
/// and the level checker both call this, so the two can never run different games.
void RegisterGameTypes();
