#include "world/zones/ZoneModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT_AS(game::ZoneModel, "ZoneModel")
