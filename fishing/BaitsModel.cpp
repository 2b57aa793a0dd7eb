/*
 * Registers BaitsModel as a component; its methods are defined inline in the header.
 */
#include "fishing/BaitsModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::BaitsModel)
