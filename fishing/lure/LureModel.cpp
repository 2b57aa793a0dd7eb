/*
 * Registers the lure's model with the engine's component registry.
 */
#include "fishing/lure/LureModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::LureModel)
