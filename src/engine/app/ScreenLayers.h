#pragma once

namespace eng {

class Renderer;
class RenderSystem;
class TextRenderer;

/// Puts what is drawn over the world into the render system: the UI canvases, then the modal
/// rewarded-video overlay on top of everything. `text` must outlive the render system.
void InstallScreenLayers(RenderSystem& render, TextRenderer& text);

} // namespace eng
