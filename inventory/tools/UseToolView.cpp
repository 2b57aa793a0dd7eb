/*
 * Makes the use-tool button available as a scene component.
 */
#include "inventory/tools/UseToolView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::UseToolView)
