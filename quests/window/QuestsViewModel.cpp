/*
 * Registers the quests window's state component, with Test_Show and Test_Hide as operations.
 */
#include "quests/window/QuestsViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::QuestsViewModel, OPERATION(game::QuestsViewModel, Test_Show),
                   OPERATION(game::QuestsViewModel, Test_Hide))
