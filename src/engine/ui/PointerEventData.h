#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Canvas;
class Graphic;

/// One graphic under a screen point.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    /// The canvas of the layer the graphic was found in.
    Handle<Canvas> canvas;
    int sortingOrder = 0;
    /// Drawing position inside its layer; larger is nearer the top.
    int depth = 0;
    /// The point tested, screen pixels.
    Vec2 screenPosition;

    GameObject* object() const { return gameObject.Get(); }
    bool IsValid() const { return gameObject.Get() != nullptr; }
};

/// The state of one pointer (a finger, or the mouse as finger 0) handed to every UI event handler.
struct PointerEventData {
    int pointerId = 0;
    /// Screen pixels, bottom-left origin.
    Vec2 position;
    /// Movement since the previous event of this pointer.
    Vec2 delta;
    Vec2 pressPosition;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The object under the pointer that got the last enter.
    Handle<GameObject> pointerEnter;
    /// The object that handled the press (it gets the release, wherever the pointer is).
    Handle<GameObject> pointerPress;
    /// The object hit by the press, handler or not.
    Handle<GameObject> rawPointerPress;
    /// The object that handles dragging for this press.
    Handle<GameObject> pointerDrag;
    /// Objects the pointer is inside of (the hit object and its ancestors up to the last common one).
    std::vector<Handle<GameObject>> hovered;

    /// The press may still become a click (a drag taken over by another object cancels it).
    bool eligibleForClick = false;
    bool dragging = false;
    /// A press must travel the drag threshold before the drag begins; a handler may turn it off in
    /// its potential-drag handler (sliders do).
    bool useDragThreshold = true;
};

} // namespace eng
