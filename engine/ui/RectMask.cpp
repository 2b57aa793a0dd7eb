/*
 * Registers RectMask as a component; its members are all inline.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(engine::RectMask)
