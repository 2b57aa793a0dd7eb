#pragma once
// The give-away button: a press sells the first fish carried.
#include "core/views/ViewBase.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class GiveAwayFishView : public ViewBase, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData& /*eventData*/) override { OnPointerDown_.Invoke(); }
    Event<> OnPointerDown_;
};

}  // namespace game
