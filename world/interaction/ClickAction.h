#pragma once
// A world object the player can tap to walk up to it and use a tool on it: the tap starts
// auto-use with this object. `action` is the action it stands for (nothing reads it yet).
#include "core/Game.h"
#include "engine/ui/EventHandlers.h"
#include "world/input/PlayerActions.h"

namespace game::Interaction {

class ClickAction : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override;
    PlayerActions Action() const { return action; }
    FIELDS(ClickAction, action)

private:
    PlayerActions action = PlayerActions::AttackOnce;
};

}  // namespace game::Interaction
