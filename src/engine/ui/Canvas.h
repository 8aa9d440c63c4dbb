#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// The root of a UI tree drawn over the game, and a drawing layer.
///
/// Space: canvas units with the origin at the centre of the screen, y up. A root canvas (one with no
/// canvas above it) keeps its object at the world origin, unrotated and at scale 1, so a UI object's
/// world position is its canvas position; its RectTransform covers the screen (screen pixels
/// divided by the scale factor of its CanvasScaler). Screen pixels have a bottom-left origin.
///
/// Order: layers are drawn by ascending `sortingOrder` (a later-enabled canvas above an earlier one
/// of the same order); inside a layer, depth first in hierarchy order, parents under children. A
/// nested canvas is part of its parent's layer unless `overrideSorting` makes it a layer of its own
/// (toasts above panels). A `modal` layer takes all pointer input while it is active: only it and
/// layers drawn above it can be hit, and the pointer counts as over UI everywhere.
class Canvas final : public Component {
public:
    int sortingOrder = 0;
    /// Nested canvases only: draw and hit-test as a separate layer at `sortingOrder`.
    bool overrideSorting = false;
    bool modal = false;

    /// No canvas above this one.
    bool isRootCanvas() const;
    /// The topmost active canvas above (or this one).
    const Canvas& rootCanvas() const;
    /// Screen pixels per canvas unit (the root canvas's).
    float scaleFactor() const;
    /// Size of the root canvas in canvas units (the screen at the scale factor).
    Vec2 size() const;
    /// Screen pixels (bottom-left origin) to canvas space and back.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Affine2 CanvasToScreenMatrix() const;

    /// Fits a root canvas to the current screen size (the UI system calls it every frame and when
    /// the screen size changes); nested canvases are left alone.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    float OwnScaleFactor() const;
};

} // namespace eng
