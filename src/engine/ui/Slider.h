#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"

namespace eng {

/// A value between minValue and maxValue, shown left to right: the fill's right anchor and the
/// handle's anchors sit at the value's fraction of their parents. Pressing or dragging over the
/// slider sets the value from the pointer's place across the handle's area (the handle's parent,
/// else the fill's parent, else the slider itself).
class Slider final : public Component,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IInitializePotentialDragHandler {
public:
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    bool interactable = true;
    /// Called with the new value whenever it changes.
    UiEvent<float> onValueChanged;

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    /// Changing the range keeps the value inside it (telling listeners if that moves it).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    /// The value, always inside the range.
    float value() const;
    void SetValue(float v);
    /// The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

private:
    void OnEnable() override;
    /// Clamps the stored value, redraws, and tells listeners when it differs from `before`.
    void Settle(float before);
    float Clamp(float v) const;
    void UpdateVisuals() const;
    void UpdateDrag(const PointerEventData& e);

    float m_min = 0;
    float m_max = 1;
    float m_value = 0;

    friend void RegisterUiTypes();
};

} // namespace eng
