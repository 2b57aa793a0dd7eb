#include "fishing/BaitsModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT_AS(game::BaitsModel, "BaitsModel")
