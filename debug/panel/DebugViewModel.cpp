/*
 * Registers the model as a component; its behaviour is all inline in the header.
 */
#include "debug/panel/DebugViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::DebugViewModel)
