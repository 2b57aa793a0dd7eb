#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Base of the widgets: interactable or not (by itself and by the canvas groups
// above it), and whether a pointer is over it or holds it down.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable itself and allowed by every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    bool IsHighlighted() const { return _hovered; }
    // The pointer holding the widget, or -1.
    int PressingPointer() const { return _pressingPointer; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnDisable() override;

    FIELDS(Selectable, _interactable)

protected:
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    int _pressingPointer = -1;
};

}  // namespace engine
