#pragma once
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CallList.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// A world object that answers a tap on its collider, seen through the world
// camera when no canvas element lies over the point: OnClick and the calls bound
// in scene data.
class ClickAction : public Behaviour, public IPointerClickHandler {
public:
    Event<>& OnClick() { return _onClickEvent; }
    void OnPointerClick(PointerEventData& eventData) override;

    FIELDS(ClickAction, _onClick)

private:
    CallList _onClick;
    Event<> _onClickEvent;
};

}  // namespace engine
