/*
 * Marks the click as used first, then fires the code event before the scene-data calls.
 */
#include "engine/physics/ClickAction.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void ClickAction::OnPointerClick(PointerEventData& eventData) {
    eventData.Use();
    _onClickEvent.Invoke();
    _onClick.Invoke();
}

}  // namespace engine

REGISTER_COMPONENT_AS(engine::ClickAction, "ClickAction")
