/*
 * Makes the quest pool component known to the scene's component registry.
 */
#include "quests/TasksPoolModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::TasksPoolModel)
