/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a fraction of an area's width, then a value through SetValue. The setters read the
 * old value, change a field and hand over to Settle, which clamps, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

float Slider::Clamp(float v) const {
    // The range may be given reversed, while std::clamp needs its lower bound first. NaN would
    // pass through std::clamp, so it is caught separately.
    float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    if (std::isnan(v)) return lo;
    return std::clamp(v, lo, hi);
}

float Slider::value() const { return Clamp(m_value); }

void Slider::Settle(float before) {
    m_value = value();
    UpdateVisuals();
    if (m_value != before) onValueChanged.Invoke(m_value);
}

void Slider::SetValue(float v) {
    float before = value();
    m_value = v;
    Settle(before);
}

void Slider::SetMinValue(float v) {
    // Has to be read before the range changes. Raising the minimum to 5 with a value of 3 gives
    // before = 3 and a settled 5, so listeners are told.
    float before = value();
    m_min = v;
    Settle(before);
}

void Slider::SetMaxValue(float v) {
    float before = value();
    m_max = v;
    Settle(before);
}

float Slider::normalizedValue() const {
    if (m_max == m_min) return 0;
    // Works for a reversed range too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return Clamp01((value() - m_min) / (m_max - m_min));
}

void Slider::SetNormalizedValue(float t) { SetValue(m_min + (m_max - m_min) * Clamp01(t)); }

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::UpdateVisuals() const {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchorMin({0, fill->anchorMin().y});
        fill->SetAnchorMax({t, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchorMin({t, handle->anchorMin().y});
        handle->SetAnchorMax({t, handle->anchorMax().y});
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    if (!interactable || !isActiveAndEnabled()) return;
    const RectTransform* area = nullptr;
    for (const Handle<RectTransform>& h : {handleRect, fillRect})
        if (RectTransform* rt = h.Get(); rt && rt->gameObject().parent())
            if ((area = rt->gameObject().parent()->GetComponent<RectTransform>())) break;
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    std::optional<Vec2> local = area->ScreenPointToLocal(e.position);
    UiRect r = area->rect();
    if (!local || r.width <= 0) return;
    // Local x counts from the pivot, so xMin is subtracted: in an area spanning -100..100, x = -50
    // gives 50 / 200 = 0.25. Places beyond the ends are clamped by SetNormalizedValue.
    SetNormalizedValue((local->x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) { UpdateDrag(e); }
void Slider::OnDrag(PointerEventData& e) { UpdateDrag(e); }
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

} // namespace eng
