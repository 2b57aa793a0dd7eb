/*
 * Registers the view model as a scene component; its logic is inline.
 */
#include "fishing/cast/FishingButtonViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::FishingButtonViewModel)
