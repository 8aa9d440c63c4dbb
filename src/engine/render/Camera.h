#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// A perspective camera looking along +z from its object's world position (its rotation is not
/// used: the game is flat). Play content sits at z 0 with the camera at z -10.
///
/// Screen space: pixels with a bottom-left origin and y up, over the screen (Screen::width() x
/// Screen::height()) or, for a camera with a target texture, over that target.
class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    /// Objects nearer than this or farther than farClipPlane (world z minus the camera's z) are
    /// not drawn.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// What the picture is cleared to before the world is drawn.
    Color backgroundColor = Color::Black();
    /// Layers drawn: bit n for layer n; all by default.
    uint32_t cullingMask = 0xFFFFFFFFu;
    /// Fit the field of view to the screen's shape when created (see FixFov).
    bool fixFov = true;
    /// Id of a render target to draw into instead of the screen (a preview stage shown by a raw
    /// image); empty draws to the screen.
    std::string targetTexture;
    /// Size in pixels of that target.
    Vec2 targetSize{512, 512};
    /// Cameras with targets draw in increasing depth, before the screen.
    int depth = 0;

    /// The active, enabled camera of an object tagged "MainCamera" (the first in find order), or
    /// null.
    static Camera* main();
    /// Counts every construction and destruction of a camera (the render system walks the
    /// hierarchy for cameras only when it changed).
    static std::uint64_t Changes();

    /// Field of view that shows 1242 units across at 1000 units from the camera, whatever the
    /// shape: 2 atan((1242 / aspect) * 0.5 / 1000) in degrees (about 102.3 at aspect 0.5).
    static float FittedFieldOfView(float aspect);
    /// Sets fieldOfView to FittedFieldOfView(aspect()). Done once, when the camera is created;
    /// a screen of zero size leaves the field of view as it is.
    void FixFov();

    /// Pixel size of what the camera draws on: its target, or the screen.
    Vec2 pixelSize() const;
    /// Width over height of pixelSize(); 0 for a zero-size screen.
    float aspect() const;
    /// Pixels per world unit at `depth` units in front of the camera; 0 when it cannot be told.
    float PixelsPerUnitAt(float depth) const;
    /// Distance from the camera to the play plane z = 0, where sprites are drawn; 10 when the
    /// camera is not behind that plane (a scene slip, warned once).
    float PlaneDepth() const;

    /// Screen pixels of a world point; z of the result is its depth in front of the camera
    /// (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The world point at screen pixel (x, y) and `screen.z` units in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// As WorldToScreenPoint, in fractions of the screen (0..1 across the view); z is the depth.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// True when the point is in front of the camera and inside the view, edges included.
    bool IsInView(Vec3 world) const;

    /// World x, y to screen pixels (bottom-left origin) at the play plane: what sprites are drawn
    /// through, their own z not counting.
    Affine2 WorldToScreenAtPlane() const;
    /// True when the camera draws objects of this layer.
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

private:
    // Counts the camera's construction, copy and destruction for Changes().
    struct Counted {
        Counted();
        Counted(const Counted&);
        Counted& operator=(const Counted&) = delete;
        ~Counted();
    };
    Counted m_counted;

    void Awake() override;
};

} // namespace eng
