/*
 * Makes the state behind the tools panel available as a scene component.
 */
#include "inventory/tools/ToolsViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::ToolsViewModel)
