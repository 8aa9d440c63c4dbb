#pragma once
#include <functional>
#include <string>

#include "engine/ui/UiDrawList.h"

namespace eng {

class Renderer;
class SpriteCache;
class TextRenderer;
class Texture;

/// Draws a frame's UI draw list with the renderer: sprite quads (PNG or vector), meshes (radial
/// fills), text runs and clips. The list is in bottom-left screen pixels; the renderer's are top-left,
/// so y is flipped here once.
///
/// One material shader has a look of its own: SpotlightShader fills the quad with its colour
/// except for a disc of radius "_Silder" (pixels) around "_Center" (pixels from the middle of the
/// screen); its sprite is not drawn.
class UiRenderer {
public:
    static constexpr const char* SpotlightShader = "UI/Spotlight";

    /// Render targets by the id a camera registered (preview stages); may be empty.
    using TargetLookup = std::function<const Texture*(const std::string&)>;

    UiRenderer(Renderer& renderer, SpriteCache& sprites, TextRenderer& text, TargetLookup targets = {});
    void Draw(const UiDrawList& list);

private:
    void DrawQuad(const UiDrawCommand& c);
    void DrawSpotlight(const UiDrawCommand& c);
    void DrawMesh(const UiDrawCommand& c);
    void DrawText(const UiDrawCommand& c);

    Renderer& m_renderer;
    SpriteCache& m_sprites;
    TextRenderer& m_text;
    TargetLookup m_targets;
};

} // namespace eng
