#pragma once

namespace eng {

/// Registers the drawing components (Camera, SpriteRenderer, LineRenderer, TrailRenderer,
/// ParticleSystem, PathTerrain) with their content fields, and the Material asset loader. Safe to
/// call more than once.
void RegisterRenderTypes();

} // namespace eng
