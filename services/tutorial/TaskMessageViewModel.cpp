#include "services/tutorial/TaskMessageViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::TaskMessageViewModel)
