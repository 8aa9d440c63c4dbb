#pragma once

namespace eng {

/// Registers the animation components for content (Animator, SpriteLibrary, SpriteResolver,
/// IKManager2D, LimbSolver2D, Ragdoll2D) and the loaders of clips, controllers, override controllers and
/// sprite libraries. Call once at start (the app and tests); calling again is harmless.
void RegisterAnimTypes();

} // namespace eng
