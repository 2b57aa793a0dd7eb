/*
 * Registers InteractableObject, an empty marker that is found by its type.
 */
#include "world/player/equipment/InteractableObject.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::InteractableObject)
