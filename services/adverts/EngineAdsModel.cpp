/*
 * Registers the model as a component; its members are defined inline.
 */
#include "services/adverts/EngineAdsModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::EngineAdsModel)
