/*
 * Registers the component that holds the block flag for other features.
 */
#include "services/store/MonetizationModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::MonetizationModel)
