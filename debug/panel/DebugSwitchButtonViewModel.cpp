/*
 * Registers the switch model, with Switch as a callable operation.
 */
#include "debug/panel/DebugSwitchButtonViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::DebugSwitchButtonViewModel, OPERATION(game::DebugSwitchButtonViewModel, Switch))
