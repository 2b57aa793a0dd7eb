/*
 * Runs the base reset first and then enables the movement component, whose own enabling step
 * forgets the old waypoint, so the creature picks a fresh one.
 */
#include "inventory/islands/MovingMineableObject.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void MovingMineableObject::Reset() {
    MineableObject::Reset();
    if (NawMeshMovement* movement = nawMeshMovement.Get()) movement->SetEnabled(true);
}

}  // namespace game

REGISTER_COMPONENT(game::MovingMineableObject, OPERATION(game::MovingMineableObject, ShowView),
                   OPERATION(game::MovingMineableObject, Reset))
