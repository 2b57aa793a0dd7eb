#pragma once
#include "world/player/PlayerBehaviour.h"

namespace game {

// One way of moving the player, driven once per frame by the movement controller.
class MovementControllerBase : public PlayerBehaviour {
public:
    virtual void Move(float deltaTime) = 0;
};

}  // namespace game
