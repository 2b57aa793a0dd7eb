/*
 * Registers the component that relays the take-task request to its listeners.
 */
#include "quests/window/TakeTaskViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::TakeTaskViewModel)
