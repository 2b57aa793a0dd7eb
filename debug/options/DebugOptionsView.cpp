/*
 * Registers the options window as a component, along with the three operations its buttons call.
 */
#include "debug/options/DebugOptionsView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::DebugOptionsView, OPERATION(game::DebugOptionsView, CloseButton),
                   OPERATION(game::DebugOptionsView, Restart), OPERATION(game::DebugOptionsView, SwitchDebugButtons))
