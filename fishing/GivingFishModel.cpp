#include "fishing/GivingFishModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT_AS(game::GivingFishModel, "GivingFishModel")
