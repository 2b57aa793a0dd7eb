/*
 * Turns presses and drags along a track into a value, and the value into anchors for a fill and a
 * handle. Pointer input becomes a fraction, then a value by way of SetNormalizedValue and
 * SetValue. SetValue cleans it, and on a change stores it, moves the visuals and raises the event,
 * in that order.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

float Slider::Clean(float value) const {
    // std::clamp would let NaN through. Infinities land on _minValue too, so +infinity in 0..1
    // gives 0, not 1.
    if (!std::isfinite(value)) value = _minValue;
    // The range may run backwards, say 10 to 0, while std::clamp needs its bounds in order.
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clean(value);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    const float clean = Clean(value);
    // Comparing the cleaned value keeps a drag past the end, or within one whole step, from
    // raising the event again.
    if (clean == _value) return;
    SetValueWithoutNotify(clean);
    _onValueChanged.Invoke(_value);
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    const float range = _maxValue - _minValue;
    // An empty range reads as 0 instead of dividing by zero. A backward one works: 8 in 10..0 is
    // -2 / -10 = 0.2.
    return range != 0 && std::isfinite(range) ? Math::Clamp01((_value - _minValue) / range) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
    if (!std::isfinite(fraction)) return;
    SetValue(_minValue + (_maxValue - _minValue) * Math::Clamp01(fraction));
}

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
    const bool horizontal = _direction == SlideDirection::LeftToRight || _direction == SlideDirection::RightToLeft;
    const bool reversed = _direction == SlideDirection::RightToLeft || _direction == SlideDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    const float fraction = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        // Reversed, the far edge stays at 1 and the near one moves: 0.3 spans 0.7 to 1.
        if (reversed) min[axis] = 1 - fraction;
        else max[axis] = fraction;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        // Equal anchors pin the handle to a point on the slide axis; on the other it spans the
        // full 0 to 1.
        min[axis] = max[axis] = reversed ? 1 - fraction : fraction;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const Vector2& screen) {
    // The track is the fill's parent when there is a fill, else the slider itself.
    RectTransform* track = nullptr;
    if (RectTransform* fill = _fillRect.Get()) if (Transform* parent = fill->Parent()) track = parent->As<RectTransform>();
    if (!track) track = GetTransform().As<RectTransform>();
    if (!track) return;
    const Rect area = track->WorldRect();
    const bool horizontal = _direction == SlideDirection::LeftToRight || _direction == SlideDirection::RightToLeft;
    const int axis = horizontal ? 0 : 1;
    // Written as a negated test so that a NaN size is refused along with zero, ahead of the
    // division.
    if (!(area.Size()[axis] > 0)) return;
    // On a track from 100 to 300, a pointer at 250 gives 0.75, or 0.25 when reversed. Positions
    // beyond the ends are clamped in SetNormalizedValue.
    float fraction = (screen[axis] - area.Min()[axis]) / area.Size()[axis];
    if (_direction == SlideDirection::RightToLeft || _direction == SlideDirection::TopToBottom) fraction = 1 - fraction;
    SetNormalizedValue(fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace engine

REGISTER_COMPONENT(engine::Slider)
