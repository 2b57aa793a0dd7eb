#include "fishing/MiniGameStateModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::MiniGameStateModel)
