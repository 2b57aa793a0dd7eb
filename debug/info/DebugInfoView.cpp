/*
 * Registers the info line's view with the component registry.
 */
#include "debug/info/DebugInfoView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::DebugInfoView)
