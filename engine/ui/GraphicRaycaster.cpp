/*
 * Registers a component that adds nothing to Behaviour's own members.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(engine::GraphicRaycaster)
