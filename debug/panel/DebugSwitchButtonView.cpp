/*
 * Registers the switch button's view with its click operation.
 */
#include "debug/panel/DebugSwitchButtonView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::DebugSwitchButtonView, OPERATION(game::DebugSwitchButtonView, Click))
