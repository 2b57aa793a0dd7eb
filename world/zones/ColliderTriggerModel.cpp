/*
 * Registers ColliderTriggerModel, whose inline handlers pass trigger callbacks on as events.
 */
#include "world/zones/ColliderTriggerModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::ColliderTriggerModel)
