#pragma once
// Marks a world object the player can interact with; the view ray reports it.
#include "core/Game.h"

namespace game {

class InteractableObject : public Behaviour {};

}  // namespace game
