/*
 * Makes the after-catch flow's shared model known to the component registry.
 */
#include "inventory/rewards/RewardFlowModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::RewardFlowModel)
