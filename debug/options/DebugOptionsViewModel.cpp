/*
 * Registers the model behind the options window as a component.
 */
#include "debug/options/DebugOptionsViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::DebugOptionsViewModel)
