#pragma once

namespace eng {

/// Registers the UI components and their content fields: Canvas, CanvasScaler, RectTransform,
/// Image, RawImage, Text, Mask, RectMask2D, Button, ScrollRect, Slider, UiTrigger. Safe to call
/// more than once.
void RegisterUiTypes();

} // namespace eng
