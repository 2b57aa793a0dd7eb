#include "fishing/GivingFishModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::GivingFishModel)
