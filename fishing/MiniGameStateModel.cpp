#include "fishing/MiniGameStateModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT_AS(game::MiniGameStateModel, "MiniGameStateModel")
