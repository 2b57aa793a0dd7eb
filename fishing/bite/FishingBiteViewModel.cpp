/*
 * Registers the use-bait prompt's model as a component; its logic is in the header.
 */
#include "fishing/bite/FishingBiteViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::FishingBiteViewModel)
