/*
 * Tracks hover and the pointer holding a widget down, refusing presses while the widget or its
 * canvas groups are not interactable.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::Of(GetGameObject()).interactable; }

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    _pressed = true;
    _pressingPointer = eventData.pointerId;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // If pointer 1 is the one recorded, the release of pointer 0 leaves the press standing.
    if (eventData.pointerId != _pressingPointer) return;
    _pressed = false;
    _pressingPointer = -1;
}

void Selectable::OnPointerEnter(PointerEventData&) { _hovered = true; }
void Selectable::OnPointerExit(PointerEventData&) { _hovered = false; }

void Selectable::OnDisable() {
    _pressed = false;
    _hovered = false;
    _pressingPointer = -1;
}

}  // namespace engine
