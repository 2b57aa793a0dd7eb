/*
 * Turns pointer events into press, release, click and hold events. A press stores its time and
 * rearms the hold, which Update then checks each frame; a click runs the code listeners before the
 * calls bound in scene data.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    const Handle<Button> self(this);
    _onClickEvent.Invoke();
    // A listener may have taken the button away (a restart unloads the scene it stands in).
    if (self) _onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    _pressedAt = Time::UnscaledTime();
    _holdRaised = false;
    _onPressEvent.Invoke();
}

void Button::OnPointerUp(PointerEventData& eventData) {
    // Read before the base class handles the release, as that may change the press state.
    const bool wasPressed = _pressed && eventData.pointerId == _pressingPointer;
    Selectable::OnPointerUp(eventData);
    if (wasPressed) _onReleaseEvent.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Update() {
    if (!_pressed || _holdRaised) return;
    // With the default 0.5, a press at 10.0 raises the hold on the first frame at 10.5 or later.
    if (Time::UnscaledTime() - _pressedAt >= _holdDuration) {
        _holdRaised = true;
        _onHoldEvent.Invoke();
    }
}

}  // namespace engine

REGISTER_COMPONENT(engine::Button, OPERATION(engine::Button, Press))
