#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera;
class Renderer;
class RenderSystem;

/// What a renderer component is given to draw with: the target, the camera it is seen through and
/// the map from world units to the target's pixels (top-left origin, as the Renderer expects).
struct RenderContext {
    Renderer& renderer;
    /// The system drawing the frame (sprite textures, baked pictures); null when a caller draws a
    /// component on its own.
    RenderSystem* system = nullptr;
    /// The camera seen through; null when the caller supplies its own map (a canvas).
    const Camera* camera = nullptr;
    /// World x, y (z ignored) to target pixels.
    Affine2 worldToPixels;
    /// Target pixels per world unit at the play plane.
    float pixelsPerUnit = 1;
};

/// Base of every component the render system draws: sprites, lines, trails, particles, terrain.
/// It carries the draw order (sorting layer by name, then order in the layer; ties keep the
/// depth-first hierarchy order). Every renderer component is counted from its construction to its
/// destruction, so the render system knows when its list of renderers is out of date; only
/// active, enabled ones of live scenes are drawn.
class RendererComponent : public Component {
public:
    RendererComponent();
    RendererComponent(const RendererComponent& other);
    ~RendererComponent() override;

    /// Name of the sorting layer (see SortingLayers); "Default" unless set.
    std::string sortingLayerName = "Default";
    /// Order within the layer: higher draws later, on top.
    int sortingOrder = 0;

    /// Draws the component. The render system calls it in draw order for each camera that sees
    /// the object; other drawers (a canvas) may call it with their own map.
    virtual void Render(const RenderContext& ctx) = 0;

    /// Counts every construction and destruction of a renderer component: while it stays the
    /// same, no renderer came or went.
    static std::uint64_t Changes();
};

} // namespace eng
