/*
 * Finds a graphic's canvas with a fresh parent lookup on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

} // namespace eng
