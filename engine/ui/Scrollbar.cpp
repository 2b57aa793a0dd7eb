/*
 * Shows a value and a visible fraction as a handle along a bar, and turns pointer positions back
 * into a value. Numbers passed to the setters are brought into 0..1, stored, and drawn by setting
 * the handle's anchors. Presses and drags go through SetFromPointer to SetValue, which notifies
 * listeners when the value changes.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
// Infinity, like NaN, becomes 0 rather than being clamped.
float Clean01(float value) { return std::isfinite(value) ? Math::Clamp01(value) : 0.0f; }
}  // namespace

void Scrollbar::SetValueWithoutNotify(float value) {
    _value = Clean01(value);
    UpdateVisuals();
}

void Scrollbar::SetValue(float value) {
    const float clean = Clean01(value);
    if (clean == _value) return;
    SetValueWithoutNotify(clean);
    _onValueChanged.Invoke(_value);
}

void Scrollbar::SetSize(float size) {
    _size = Clean01(size);
    UpdateVisuals();
}

void Scrollbar::OnEnable() { UpdateVisuals(); }

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handleRect.Get();
    if (!handle) return;
    // With value 0.25 and size 0.2 the handle covers 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float start = _value * (1 - _size);
    const float lo = Reversed() ? 1 - start - _size : start;
    const int axis = Horizontal() ? 0 : 1;
    Vector2 min{0, 0}, max{1, 1};
    min[axis] = lo;
    max[axis] = lo + _size;
    handle->SetAnchors(min, max);
}

void Scrollbar::SetFromPointer(const Vector2& screen) {
    auto* rect = GetTransform().As<RectTransform>();
    if (!rect) return;
    const Rect area = rect->WorldRect();
    const int axis = Horizontal() ? 0 : 1;
    const float length = area.Size()[axis] * (1 - _size);
    // A handle that fills the bar has no room to travel, so the pointer is ignored.
    if (!(length > 0)) return;
    // On a bar of 200 starting at 0 with size 0.2, a press at 100 puts the handle's start at 80 of
    // 160, a fraction of 0.5.
    const float handleStart = screen[axis] - _grabOffset[axis] - area.Min()[axis] - area.Size()[axis] * _size * 0.5f;
    float fraction = handleStart / length;
    if (Reversed()) fraction = 1 - fraction;
    SetValue(fraction);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    _grabOffset = {0, 0};
    // Grabbing the handle keeps the finger where it took it; elsewhere the handle jumps under it.
    if (RectTransform* handle = _handleRect.Get(); handle && handle->WorldRect().Contains(eventData.position))
        _grabOffset = eventData.position - handle->WorldRect().Center();
    else
        SetFromPointer(eventData.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace engine

REGISTER_COMPONENT(engine::Scrollbar)
