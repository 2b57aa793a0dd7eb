#pragma once
// The use-tool button: a press strikes once with the held tool.
#include "core/views/ViewBase.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class UseToolView : public ViewBase, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData& /*eventData*/) override { OnPointerDown_.Invoke(); }
    Event<> OnPointerDown_;
};

}  // namespace game
