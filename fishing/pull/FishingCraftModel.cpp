/*
 * Registers the slider pull's model with the engine's component registry.
 */
#include "fishing/pull/FishingCraftModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::FishingCraftModel)
