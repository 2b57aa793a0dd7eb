#pragma once
#include "engine/render/NamedEnum.h"
#include "engine/events/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SlideDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A bar whose handle shows a position from 0 to 1 and a visible fraction (size).
// Dragging the handle, or writing Value, raises OnValueChanged; a scroll view
// listens and moves its content.
class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float Value() const { return _value; }
    // Clamped to 0..1; raises OnValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return _size; }
    void SetSize(float size);
    SlideDirection Direction() const { return _direction; }
    void SetDirection(SlideDirection direction) { _direction = direction; }
    void SetHandleRect(RectTransform* handle) { _handleRect.Reset(handle); }
    Event<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

    FIELDS_EXTEND(Scrollbar, Selectable, _value, _size, _direction, _handleRect)

private:
    void UpdateVisuals();
    void SetFromPointer(const Vector2& screen);
    bool Horizontal() const { return _direction == SlideDirection::LeftToRight || _direction == SlideDirection::RightToLeft; }
    bool Reversed() const { return _direction == SlideDirection::RightToLeft || _direction == SlideDirection::TopToBottom; }

    float _value = 0;
    float _size = 0.2f;
    SlideDirection _direction = SlideDirection::LeftToRight;
    Handle<RectTransform> _handleRect;
    Vector2 _grabOffset{0, 0};
    Event<float> _onValueChanged;
};

}  // namespace engine

FG_NAMED_ENUM_JSON(engine::SlideDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
