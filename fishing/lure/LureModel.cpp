#include "fishing/lure/LureModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT_AS(game::LureModel, "LureModel")
