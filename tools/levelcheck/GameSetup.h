#pragma once

namespace levelcheck {

/// Registers every component type the game's scenes name and connects the game's pieces, as the
/// app does before its first scene. Idempotent.
void SetUpGame();

/// True when every component type that the level scenes name is registered, so a level scene can
/// load; false while some piece of the game is still missing from the build.
bool LevelScenesCanLoad();

} // namespace levelcheck
