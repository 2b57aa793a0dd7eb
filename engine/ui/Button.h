#pragma once
#include "engine/events/Event.h"
#include "engine/scene/CallList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A clickable widget. A click (press and release over it) raises OnClick and runs
// the calls bound in scene data. Held down for HoldDuration seconds (unscaled),
// it raises OnHold once per press.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return _onClickEvent; }
    Event<>& OnPress() { return _onPressEvent; }
    Event<>& OnRelease() { return _onReleaseEvent; }
    Event<>& OnHold() { return _onHoldEvent; }
    CallList& OnClickCalls() { return _onClick; }
    float HoldDuration() const { return _holdDuration; }
    void SetHoldDuration(float seconds) { _holdDuration = seconds; }
    // Runs a click as a pointer would (nothing when not interactable).
    void Press();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void Update() override;

    FIELDS_EXTEND(Button, Selectable, _onClick, _holdDuration)

private:
    CallList _onClick;
    float _holdDuration = 0.5f;
    double _pressedAt = 0;
    bool _holdRaised = false;
    Event<> _onClickEvent;
    Event<> _onPressEvent;
    Event<> _onReleaseEvent;
    Event<> _onHoldEvent;
};

}  // namespace engine
