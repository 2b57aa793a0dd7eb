/*
 * Registers the take-task panel with its three button methods as operations, so the template can
 * bind to them.
 */
#include "quests/window/TakeTaskView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::TakeTaskView, OPERATION(game::TakeTaskView, ButtonStart),
                   OPERATION(game::TakeTaskView, ButtonComplete), OPERATION(game::TakeTaskView, ButtonGiveFish))
