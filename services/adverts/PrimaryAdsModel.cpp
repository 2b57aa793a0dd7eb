/*
 * Registers the main network's model as a component for scenes.
 */
#include "services/adverts/PrimaryAdsModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::PrimaryAdsModel)
