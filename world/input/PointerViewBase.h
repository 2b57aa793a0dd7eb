#pragma once
// A view that only reports the pointer's press, release, entering and dragging, as events
// carrying the pointer's record (the joystick and the touchpad).
#include "core/views/ViewBase.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class PointerViewBase : public ViewBase,
                        public IPointerUpHandler,
                        public IPointerDownHandler,
                        public IPointerEnterHandler,
                        public IDragHandler {
public:
    void OnPointerUp(PointerEventData& data) override { OnUpEvent.Invoke(data); }
    void OnPointerDown(PointerEventData& data) override { OnDownEvent.Invoke(data); }
    void OnPointerEnter(PointerEventData& data) override { OnEnterEvent.Invoke(data); }
    void OnDrag(PointerEventData& data) override { OnDragEvent.Invoke(data); }

    Event<PointerEventData&> OnDownEvent;
    Event<PointerEventData&> OnUpEvent;
    Event<PointerEventData&> OnEnterEvent;
    Event<PointerEventData&> OnDragEvent;
};

}  // namespace game
