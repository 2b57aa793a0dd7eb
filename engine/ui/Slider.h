#pragma once
#include "engine/events/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum, set by pressing or dragging along the
// slider; the fill stretches to the value and the handle sits at it.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float Value() const { return _value; }
    // Clamped (and rounded for whole numbers); raises OnValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
    // The value as a fraction of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    void SetDirection(SlideDirection direction) { _direction = direction; }
    void SetFillRect(RectTransform* fill) { _fillRect.Reset(fill); UpdateVisuals(); }
    void SetHandleRect(RectTransform* handle) { _handleRect.Reset(handle); UpdateVisuals(); }
    Event<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

    FIELDS_EXTEND(Slider, Selectable, _minValue, _maxValue, _wholeNumbers, _value, _direction, _fillRect, _handleRect)

private:
    float Clean(float value) const;
    void UpdateVisuals();
    void SetFromPointer(const Vector2& screen);

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    SlideDirection _direction = SlideDirection::LeftToRight;
    Handle<RectTransform> _fillRect;
    Handle<RectTransform> _handleRect;
    Event<float> _onValueChanged;
};

}  // namespace engine
